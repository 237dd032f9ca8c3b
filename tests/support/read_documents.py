#!/usr/bin/env python3
"""Reads a document back the way its client does and prints what it found
as JSON: tab-separated and comma-separated text with Python's csv module, an
HTML page with html.parser, an RTF document as a word processor shows its
text, and an e-mail draft with Python's email package.

For the text and page forms it also lists every cell a spreadsheet that
opens the document would evaluate as a formula ("formulas") and every cell
it would read as a number of more than the 15 significant digits a number
cell keeps ("inexact"). A page's cells are its table cells and every line of
text outside its tables ("lines"), which a spreadsheet imports as cells too;
a table cell marked as text for both kinds of spreadsheet is kept as typed.

usage: read_documents.py tab|csv|html|rtf|eml FILE
"""
import csv
import email
import email.policy
import html.parser
import io
import json
import re
import sys
import unicodedata

FORMULA_START = ('=', '+', '-', '@')
# Characters that start a command wherever they stand before the text shown.
COMMAND_BLANKS = ('\t', '\r')
# White space a page collapses (blanks, TAB, line feed, form feed, carriage
# return) and what a spreadsheet may trim before it looks for a formula: any
# other space, line or paragraph separator and any control character.
HTML_WHITE_SPACE = ' \t\n\f\r'
NUMBER = re.compile(r'^[-+]?[\d,]*\.?\d+$')
AMOUNT = re.compile(r'^\(?[-+]?\d[\d,]*(\.\d*)?\)?$')
# Tags that end a line of text outside the tables.
BLOCKS = {'br', 'p', 'div', 'center', 'table', 'tr', 'td', 'th', 'h1', 'h2', 'h3', 'h4', 'h5', 'h6',
          'hr', 'li', 'ul', 'ol', 'body', 'html', 'head'}


def blank(c):
    """Whether a spreadsheet may pass over the character at the ends of a cell."""
    return unicodedata.category(c) in ('Zs', 'Zl', 'Zp', 'Cc')


def strip_blanks(text):
    start, end = 0, len(text)
    while start < end and blank(text[start]):
        start += 1
    while end > start and blank(text[end - 1]):
        end -= 1
    return text[:start], text[start:end]


def evaluated(text):
    """Whether a spreadsheet would take a text cell for a formula."""
    leading, shown = strip_blanks(text)
    if any(c in leading for c in COMMAND_BLANKS):
        return True
    return shown.startswith(FORMULA_START) and not NUMBER.match(shown)


def inexact(text):
    """Whether a spreadsheet would read the text as a number it cannot hold exactly."""
    shown = strip_blanks(text)[1]
    if not AMOUNT.match(shown):
        return False
    return len(re.sub(r'\D', '', shown).strip('0')) > 15


def read_table(data, delimiter):
    rows = list(csv.reader(io.StringIO(data, newline=''), delimiter=delimiter))
    formulas = [cell for row in rows for cell in row if evaluated(cell)]
    numbers = [cell for row in rows for cell in row if inexact(cell)]
    return {'rows': rows, 'formulas': formulas, 'inexact': numbers}


class Tables(html.parser.HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.rows = []
        self.cell = None
        self.formulas = []
        self.inexact = []
        self.marked = []
        self.lines = []  # the text outside the table cells, line by line
        self.line = ''

    def end_line(self):
        text, self.line = self.line.strip(HTML_WHITE_SPACE), ''
        if not text:
            return
        self.lines.append(text)
        if evaluated(text):
            self.formulas.append(text)
        if inexact(text):
            self.inexact.append(text)

    def handle_starttag(self, tag, attrs):
        if tag in BLOCKS and self.cell is None:
            self.end_line()
        if tag == 'tr':
            self.rows.append([])
        elif tag == 'td':
            if self.cell is not None:
                self.end_cell()
            self.cell = {'text': '', 'attrs': dict(attrs)}

    def handle_endtag(self, tag):
        if tag == 'td' and self.cell is not None:
            self.end_cell()
        elif tag in BLOCKS and self.cell is None:
            self.end_line()

    def handle_data(self, data):
        if self.cell is not None:
            self.cell['text'] += data
        else:
            self.line += re.sub('[' + HTML_WHITE_SPACE + ']+', ' ', data)

    def end_cell(self):
        cell, self.cell = self.cell, None
        if not self.rows:
            self.rows.append([])
        self.rows[-1].append(cell['text'])
        style = (cell['attrs'].get('style') or '').replace(' ', '')
        as_text = 'mso-number-format:\\@' in style and (cell['attrs'].get('sdnum') or '').endswith(';@')
        if evaluated(cell['text']):
            (self.marked if as_text else self.formulas).append(cell['text'])
        if inexact(cell['text']):
            (self.marked if as_text else self.inexact).append(cell['text'])


def read_html(data):
    parser = Tables()
    parser.feed(data)
    parser.close()
    if parser.cell is not None:
        parser.end_cell()
    parser.end_line()
    return {'rows': parser.rows, 'lines': parser.lines, 'formulas': parser.formulas, 'inexact': parser.inexact,
            'marked': parser.marked}


def read_rtf(data):
    """The text of an RTF document: paragraphs as lines, \\tab as TAB."""
    out = []
    skip_depth = []  # depths of groups whose text is not shown
    depth = 0
    skip_next = 0
    i = 0
    while i < len(data):
        c = data[i]
        if c == '{':
            depth += 1
            if data.startswith('{\\*', i) or data.startswith('{\\fonttbl', i):
                skip_depth.append(depth)
            i += 1
        elif c == '}':
            if skip_depth and skip_depth[-1] == depth:
                skip_depth.pop()
            depth -= 1
            i += 1
        elif c == '\\':
            nxt = data[i + 1] if i + 1 < len(data) else ''
            if nxt in '\\{}':
                if not skip_depth:
                    out.append(nxt)
                i += 2
            elif nxt == "'":
                if not skip_depth:
                    out.append(bytes([int(data[i + 2:i + 4], 16)]).decode('cp1252', 'replace'))
                i += 4
            else:
                m = re.match(r'\\([a-z]+)(-?\d+)? ?', data[i:])
                if not m:
                    i += 2
                    continue
                word, arg = m.group(1), m.group(2)
                i += m.end()
                if skip_depth:
                    continue
                if word == 'par':
                    out.append('\n')
                elif word == 'tab':
                    out.append('\t')
                elif word == 'u':
                    out.append(chr(int(arg) & 0xFFFF))
                    skip_next = 1
        elif c in '\r\n':
            i += 1
        else:
            if skip_next:
                skip_next -= 1
            elif not skip_depth:
                out.append(c)
            i += 1
    return {'lines': ''.join(out).split('\n')}


def read_eml(raw):
    message = email.message_from_bytes(raw, policy=email.policy.default)
    body = message.get_payload(decode=True).decode('ascii')
    longest = max(len(line) for line in raw.split(b'\r\n'))
    return {'body': body, 'longest': longest, 'subject': str(message['Subject'])}


def main():
    kind, path = sys.argv[1], sys.argv[2]
    with open(path, 'rb') as f:
        raw = f.read()
    if kind == 'eml':
        result = read_eml(raw)
    else:
        data = raw.decode('utf-8')
        result = {'tab': lambda: read_table(data, '\t'), 'csv': lambda: read_table(data, ','),
                  'html': lambda: read_html(data), 'rtf': lambda: read_rtf(data)}[kind]()
    json.dump(result, sys.stdout)


if __name__ == '__main__':
    main()
