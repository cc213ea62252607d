"""A screen-reader client for the game in the locale's language: each move's sentence reaches
the accessibility bus whole, with the card, the count and the column where that language's
texts put them, and the same words the position then reads."""

import os
import re
import sys
import time
import xml.etree.ElementTree as ElementTree
from pathlib import Path

import pyatspi
from gi.repository import GLib

from check_board import Failure, check, find, fresh, game, wait_for, xdotool

LANGUAGE = os.environ["LC_ALL"].split(".")[0].split("_")[0]
TS_FILE = Path(__file__).resolve().parents[2] / "translations" / f"zorvane_{LANGUAGE}.ts"
heard = []


def translations():
    """Source text -> translation of the language's .ts file."""
    said = {}
    for message in ElementTree.parse(TS_FILE).getroot().iter("message"):
        said[message.findtext("source")] = message.findtext("translation")
    return said


def pattern(translation, names):
    """A translation as a regular expression, each %N a group of the given name."""
    parts = re.split(r"%(\d)", translation)
    expression = re.escape(parts[0])
    for number, text in zip(parts[1::2], parts[2::2]):
        expression += f"(?P<{names[int(number) - 1]}>.+?)" + re.escape(text)
    return re.compile(expression + r"\Z")


def pump_until(what, probe, seconds=10):
    """Lets the bus deliver its events before each time probe is asked."""
    context = GLib.MainContext.default()

    def delivered_then_probe():
        while context.iteration(False):
            pass
        return probe()

    return wait_for(what, delivered_then_probe, seconds)


def on_event(event):
    # Qt 6.8 raises announcements; older Qt inserts the sentence as text into the board.
    if isinstance(event.any_data, str) and event.any_data:
        heard.append(event.any_data)


def read_position(board, texts):
    words = fresh(board).description
    help_words = board.get_help_text() if hasattr(board, "get_help_text") else ""
    position = pattern(texts["Waste: %1. Columns: %2. Stock: %3."],
                       ["waste", "columns", "stock"])
    for candidate in (help_words.split("\n")[0], words.split("\n")[0]):
        match = position.match(candidate)
        if match:
            return match
    raise Failure(f"the position does not read as the language's: {words!r}")


def next_sentence(count):
    pump_until("the move's sentence", lambda: len(heard) > count)
    return heard[count]


def check_stock_move(board, texts):
    before = len(heard)
    xdotool("key", "space")
    sentence = next_sentence(before)
    after = read_position(board, texts)
    match = pattern(texts["%1 from the stock; %2 left."], ["card", "left"]).match(sentence)
    check(match, f"the stock move's sentence is not the language's: {sentence!r}")
    check(match["card"] == after["waste"],
          f"the sentence names {match['card']!r}, the waste shows {after['waste']!r}")
    check(match["left"] == after["stock"],
          f"the sentence counts {match['left']!r}, the stock reads {after['stock']!r}")
    check(not re.search(r"[0-9]", match["left"]) or LANGUAGE not in ("ar", "fa"),
          f"the count is not in the locale's digits: {match['left']!r}")
    return match["left"]


def column_move_checked(board, texts, count_words):
    """Tries each column until one fits; its sentence names the card, the column's number in
    the digits the count takes, and the card beneath or the empty column. False when none
    fits."""
    zero = next((ord(c) - int(c) for c in count_words if c.isdigit()), ord("0"))
    turned = pattern(texts["%1 from column %2; %3 turned up."], ["card", "column", "beneath"])
    emptied = pattern(texts["%1 from column %2; the column is empty."], ["card", "column"])
    for column in range(1, 6):
        before = len(heard)
        stock = read_position(board, texts)["stock"]
        xdotool("key", str(column))
        time.sleep(0.5)
        pump_until("the key to be handled", lambda: True)
        if len(heard) == before:
            continue
        sentence = heard[before]
        after = read_position(board, texts)
        check(after["stock"] == stock, f"column key {column} turned a stock card")
        match = turned.match(sentence) or emptied.match(sentence)
        check(match, f"the column move's sentence is not the language's: {sentence!r}")
        check(match["card"] == after["waste"],
              f"the sentence names {match['card']!r}, the waste shows {after['waste']!r}")
        check(match["column"] == chr(zero + column),
              f"the sentence names column {match['column']!r} after the key {column}")
        if "beneath" in match.groupdict():
            check(match["beneath"] in after["columns"],
                  f"{match['beneath']!r} is not among the columns {after['columns']!r}")
        return True
    return False


def main():
    texts = translations()
    application = pump_until("the game on the accessibility bus", game)
    board = pump_until("the board", lambda: find(application, pyatspi.ROLE_CANVAS))
    for kind in ("object:announcement", "object:text-changed:insert"):
        pyatspi.Registry.registerEventListener(on_event, kind)
    xdotool("search", "--sync", "--name", "Zorvane", "windowactivate", "--sync")
    pump_until("the board to have the focus",
               lambda: fresh(board).getState().contains(pyatspi.STATE_FOCUSED))
    # Stock cards until a column fits; the last stock card is said otherwise.
    for _ in range(25):
        if column_move_checked(board, texts, check_stock_move(board, texts)):
            break
    else:
        raise Failure("no column fitted the waste in 25 stock cards")
    xdotool("key", "alt+F4")
    print("every sentence reached the bus whole, in the language's order:", *heard, sep="\n")


if __name__ == "__main__":
    try:
        main()
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        sys.exit(1)
