"""A screen-reader client for the game in the locale's language: each move's sentence reaches
the accessibility bus whole, with the card, the count and the column where that language's
texts put them, and the same words the position then reads."""

import os
import re
import sys
import xml.etree.ElementTree as ElementTree
from pathlib import Path

import pyatspi
from gi.repository import GLib

from check_board import TITLE, Failure, check, find, fresh, game, wait_for, xdotool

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


def check_column_move(board, texts, column):
    """The column's top card goes onto the waste; its sentence names the card, the column's
    number in the digits the stock's count takes, and the card turned up beneath."""
    before = read_position(board, texts)
    zero = next((ord(c) - int(c) for c in before["stock"] if c.isdigit()), ord("0"))
    said = len(heard)
    xdotool("key", str(column))
    sentence = next_sentence(said)
    after = read_position(board, texts)
    match = pattern(texts["%1 from column %2; %3 turned up."],
                    ["card", "column", "beneath"]).match(sentence)
    check(match, f"the column move's sentence is not the language's: {sentence!r}")
    check(match["card"] == after["waste"],
          f"the sentence names {match['card']!r}, the waste shows {after['waste']!r}")
    check(match["column"] == chr(zero + column),
          f"the sentence names column {match['column']!r} after the key {column}")
    check(match["beneath"] in after["columns"] and match["beneath"] not in before["columns"],
          f"{match['beneath']!r} is not the new card among the columns {after['columns']!r}")


def check_stock_move(board, texts):
    said = len(heard)
    xdotool("key", "space")
    sentence = next_sentence(said)
    after = read_position(board, texts)
    match = pattern(texts["%1 from the stock; %2 left."], ["card", "left"]).match(sentence)
    check(match, f"the stock move's sentence is not the language's: {sentence!r}")
    check(match["card"] == after["waste"],
          f"the sentence names {match['card']!r}, the waste shows {after['waste']!r}")
    check(match["left"] == after["stock"],
          f"the sentence counts {match['left']!r}, the stock reads {after['stock']!r}")
    check(LANGUAGE not in ("ar", "fa") or not re.search(r"[0-9]", match["left"]),
          f"the count is not in the locale's digits: {match['left']!r}")


def main():
    texts = translations()
    application = pump_until("the game on the accessibility bus", game)
    board = pump_until("the board", lambda: find(application, pyatspi.ROLE_CANVAS))
    for kind in ("object:announcement", "object:text-changed:insert"):
        pyatspi.Registry.registerEventListener(on_event, kind)
    xdotool("search", "--sync", "--name", f"^{re.escape(TITLE)}$", "windowactivate", "--sync")
    pump_until("the board to have the focus",
               lambda: fresh(board).getState().contains(pyatspi.STATE_FOCUSED))
    # The seed's first deal: column 1's top card fits the waste and uncovers another.
    check_column_move(board, texts, 1)
    check_stock_move(board, texts)
    xdotool("key", "alt+F4")
    print("every sentence reached the bus whole, in the language's order:", *heard, sep="\n")


if __name__ == "__main__":
    try:
        main()
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        sys.exit(1)
