#!/usr/bin/python3
"""Every relative link in README.md and docs/*.md leads to a file of the project, and every
#anchor to a heading of the document it names, as a reader on the repository's web view
follows them. Usage: tst_doc_links.py SOURCE_DIR"""

import pathlib
import re
import sys

# [text](target) and ![alt](target), with an optional "title"; [label]: target; <img src="...">.
INLINE = re.compile(r"!?\[(?:[^\]\\]|\\.)*\]\(\s*<?([^)\s>]*)>?(?:\s+\"[^\"]*\")?\s*\)")
REFERENCE = re.compile(r"^\s{0,3}\[[^\]]+\]:\s*<?(\S+?)>?(?:\s|$)")
HTML = re.compile(r"<(?:img|a)\b[^>]*?\b(?:src|href)=\"([^\"]*)\"", re.IGNORECASE)
SCHEME = re.compile(r"^[a-zA-Z][a-zA-Z0-9+.-]*:")
FENCE = re.compile(r"^\s{0,3}(```|~~~)")
CODE_SPAN = re.compile(r"(`+).*?\1")


def prose_lines(path):
    """The document's lines with their numbers, code blocks left out and code spans blanked."""
    fence = None
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        opened = FENCE.match(line)
        if fence:
            if opened and opened.group(1) == fence:
                fence = None
            continue
        if opened:
            fence = opened.group(1)
            continue
        yield number, CODE_SPAN.sub("", line)


def anchors(path):
    """The anchors the web view gives the document's headings: lower case, punctuation dropped,
    spaces as hyphens, and -1, -2 ... after a repeated one."""
    seen = {}
    for _, line in prose_lines(path):
        heading = re.match(r"^\s{0,3}#{1,6}\s+(.*?)\s*#*\s*$", line)
        if not heading:
            continue
        text = re.sub(r"[*_]|\[([^\]]*)\]\([^)]*\)", r"\1", heading.group(1))
        slug = re.sub(r"[^\w\- ]", "", text.lower()).replace(" ", "-")
        count = seen.get(slug, 0)
        seen[slug] = count + 1
        yield slug if count == 0 else f"{slug}-{count}"


def targets(path):
    for number, line in prose_lines(path):
        for pattern in (INLINE, REFERENCE, HTML):
            for match in pattern.finditer(line):
                yield number, match.group(1)


def main():
    root = pathlib.Path(sys.argv[1]).resolve()
    documents = [root / "README.md", *sorted((root / "docs").glob("*.md"))]
    faults, checked = [], 0
    for document in documents:
        for number, target in targets(document):
            if not target or SCHEME.match(target) or target.startswith("//"):
                continue
            checked += 1
            where = f"{document.relative_to(root)}:{number}: {target}"
            file_part, _, anchor = target.partition("#")
            linked = (document.parent / file_part).resolve() if file_part else document
            if root not in linked.parents and linked != root:
                faults.append(f"{where}: leads out of the project")
            elif not linked.exists():
                faults.append(f"{where}: no such file")
            elif anchor and linked.suffix == ".md" and anchor not in set(anchors(linked)):
                faults.append(f"{where}: no such heading in {linked.relative_to(root)}")
    for fault in faults:
        print(fault)
    # A parser that found no links at all would pass anything.
    if checked == 0:
        print("no relative links found: the check itself is broken")
        return 1
    print(f"{checked} relative links in {len(documents)} documents, {len(faults)} broken")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
