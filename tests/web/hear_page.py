"""What a blind player hears of the web page: with Orca running and the page open in Chromium,
plays a few moves by keys (Space for stock cards, then a column's digit once its card fits) and
checks in Orca's log of what it spoke that each move was followed by its sentence from the
page's live region, once, and by nothing of the position, which the page keeps beside it.
Prints "PASS case" or "FAIL case: why" for each case.
Usage: hear_page.py SPEECH_LOG"""

import os
import re
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "a11y"))

import pyatspi  # noqa: E402
from gi.repository import GLib  # noqa: E402

from check_board import Failure, fresh, wait_for, xdotool  # noqa: E402
from hear_board import CARD, Speech, neighbours, read_position  # noqa: E402

TITLE = "Zorvane 1.2"
# Stock cards to turn, and moves in all: the seed the session gives the page deals a column card
# that fits within them.
STOCK_MOVES = 3
MOST_MOVES = 12
# Any part of the position: Orca may speak it in pieces, a sentence at a time.
POSITION = r"Waste: |Columns: |Stock: (?:\d+ cards?|empty)\."
# What a move says: where a card came from.
ANY_MOVE = r"from the stock;|from column \d;"
# A wasm page on a loaded two-core machine takes its time to start.
LOAD_SECONDS = 120


def walk(accessible):
    yield accessible
    for child in fresh(accessible):
        if child is not None:
            yield from walk(child)


def page():
    """The page's document in Chromium, once Chromium shows it. Its window changes while it
    opens: an object gone while it is looked through is looked for again."""
    try:
        for application in pyatspi.Registry.getDesktop(0):
            if application is None or application.name.lower() != "chromium":
                continue
            for accessible in walk(application):
                if accessible.getRole() == pyatspi.ROLE_DOCUMENT_WEB and \
                        accessible.name == TITLE:
                    return accessible
    except GLib.Error:
        pass
    return None


def text(accessible):
    try:
        return fresh(accessible).queryText().getText(0, -1)
    except NotImplementedError:
        return ""


def position_text(document):
    """The position as Chromium gives it to screen readers, in the paragraph that starts with
    the waste; empty until the game has dealt. An object the page replaces while it is read
    is read again."""
    for attempt in range(10):
        try:
            for accessible in walk(document):
                if accessible.getRole() == pyatspi.ROLE_PARAGRAPH:
                    words = text(accessible)
                    if words.startswith("Waste: "):
                        return " ".join(words.split())
            return ""
        except GLib.Error:
            time.sleep(0.1)
    raise Failure("the page's objects on the accessibility bus cannot be read")


def position(document):
    """The waste top, the columns' top cards (None for empty) and the stock count."""
    return read_position(position_text(document))


def expected(before, column):
    """The key for a move and the sentence it must give."""
    waste, columns, stock = before
    if column is None:
        left = stock - 1
        rest = "the stock is empty" if left == 0 else f"{left} card{'s' if left != 1 else ''} left"
        return "space", rf"^{CARD} from the stock; {rest}\.$"
    return str(column + 1), (rf"^{re.escape(columns[column])} from column {column + 1}; "
                             rf"(?:{CARD} turned up|the column is empty)\."
                             r"(?: All columns are empty; the cards are being read\.)?$")


def settle(speech, seconds=3, most=60):
    """Waits until Orca has said nothing new for the seconds, at most `most` seconds."""
    end = time.monotonic() + most
    heard = -1
    quiet_since = time.monotonic()
    while time.monotonic() < end:
        speech._read()
        if len(speech.heard) != heard:
            heard = len(speech.heard)
            quiet_since = time.monotonic()
        elif time.monotonic() - quiet_since >= seconds:
            return
        time.sleep(0.1)


def play(document, speech, report):
    """Plays the first column card that fits by its digit and turns stock cards by Space, until
    both are heard; each move is a case. A move not heard as it should be ends the moves: the
    position the next one would start from is not known."""
    column_case = "a column's digit: Orca speaks the card's sentence once, not the position"
    column_played, stock_moves = False, 0
    for move in range(1, MOST_MOVES + 1):
        if column_played and stock_moves >= STOCK_MOVES:
            return
        before = position(document)
        waste, columns, stock = before
        fitting = [c for c, top in enumerate(columns) if top and neighbours(top, waste)]
        column = fitting[0] if fitting and not column_played else None
        if column is None and stock == 0:
            break
        key, pattern = expected(before, column)
        if column is None:
            stock_moves += 1
            case = f"Space, stock card {stock_moves}: Orca speaks its sentence once, not the " \
                "position"
        else:
            column_played = True
            case = column_case
        words = position_text(document)
        xdotool("key", key)
        try:
            said = speech.wait(f"the sentence for {key!r} played on {words!r}", pattern,
                               seconds=20)
            wait_for("the position to change", lambda: position_text(document) != words, 10)
            # Time for whatever else Orca would say about the move.
            speech.never("the position after the move", POSITION, seconds=2)
            speech.none_left("a second sentence for the move", ANY_MOVE)
        except Failure as failure:
            report(case, str(failure))
            return
        report(case, True)
        print(f"   Orca said: {said.group(0)!r}")
        speech.skip()
    if not column_played:
        report(column_case, f"no column card fitted in {move} moves")
    if stock_moves < STOCK_MOVES:
        report(f"Space, stock card {stock_moves + 1}: Orca speaks its sentence once, not the "
               "position", "the stock is empty")


def main(speech_log):
    failed = False

    def report(case, verdict):
        nonlocal failed
        if verdict is True:
            print(f"PASS {case}", flush=True)
        else:
            failed = True
            print(f"FAIL {case}: {verdict}", flush=True)

    speech = Speech(speech_log)
    case = "Chromium shows the game to Orca: the document, and the position once dealt"
    try:
        document = wait_for("the page on the accessibility bus", page, LOAD_SECONDS)
        wait_for("the game to deal", lambda: position_text(document), LOAD_SECONDS)
        activate = ["xdotool", "search", "--sync", "--name", f"^{re.escape(TITLE)}$",
                    "windowactivate", "--sync"]
        subprocess.run(activate, check=True, timeout=30)
    except subprocess.SubprocessError as error:
        report(case, f"the window cannot be given the focus: {error}")
        return 1
    except Failure as failure:
        report(case, str(failure))
        return 1
    report(case, True)
    # Orca reads a page as it loads, the position with it, and says where the focus is: the
    # moves are heard after that.
    settle(speech)
    speech.skip()
    try:
        play(document, speech, report)
    except Failure as failure:
        report("the position, read between moves", str(failure))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
