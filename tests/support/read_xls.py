"""Reads a worksheet with xlrd and prints what it found, one JSON object a line.

Usage: read_xls.py FILE

  {"kind": "cell", "row": r, "col": c, "type": "text"|"number"|..., "value": v,
   "font": f, "align": a, "borders": "tblr", "locked": 0|1}
  {"kind": "font", "index": i, "name": n, "height": twentieths, "bold": 0|1,
   "italic": 0|1, "underlined": 0|1, "struck": 0|1}
  {"kind": "colwidth", "col": c, "width": w}
  {"kind": "sheet", "rows": n, "cols": n, "biff": version}
  {"kind": "numformat", "row": r, "col": c, "format": f}   (after each number cell)

Rows and columns count from 0, as xlrd gives them. Exits with status 2 when
xlrd cannot be imported and 3 when it refuses the file.
"""

import json
import sys

try:
    import xlrd
except ImportError as error:
    print("xlrd cannot be imported: %s" % error, file=sys.stderr)
    sys.exit(2)

CELL_TYPES = {
    xlrd.XL_CELL_EMPTY: "empty",
    xlrd.XL_CELL_TEXT: "text",
    xlrd.XL_CELL_NUMBER: "number",
    xlrd.XL_CELL_DATE: "date",
    xlrd.XL_CELL_BOOLEAN: "boolean",
    xlrd.XL_CELL_ERROR: "error",
    xlrd.XL_CELL_BLANK: "blank",
}


def emit(**fields):
    print(json.dumps(fields, ensure_ascii=True))


def main(path):
    try:
        book = xlrd.open_workbook(path, formatting_info=True, logfile=sys.stderr)
    except Exception as error:  # xlrd raises several kinds for a bad file
        print("xlrd refused %s: %s %s" % (path, type(error).__name__, error), file=sys.stderr)
        sys.exit(3)
    sheet = book.sheet_by_index(0)
    emit(kind="sheet", rows=sheet.nrows, cols=sheet.ncols, biff=book.biff_version)
    for index, font in enumerate(book.font_list):
        emit(kind="font", index=index, name=font.name, height=font.height, bold=font.bold,
             italic=font.italic, underlined=font.underlined, struck=font.struck_out)
    for col, info in sorted(sheet.colinfo_map.items()):
        emit(kind="colwidth", col=col, width=info.width)
    for row in range(sheet.nrows):
        for col in range(sheet.row_len(row)):
            cell = sheet.cell(row, col)
            if cell.ctype in (xlrd.XL_CELL_EMPTY, xlrd.XL_CELL_BLANK):
                continue
            xf = book.xf_list[cell.xf_index]
            borders = "".join(side[0] for side in ("top", "bottom", "left", "right")
                              if getattr(xf.border, side + "_line_style"))
            emit(kind="cell", row=row, col=col, type=CELL_TYPES.get(cell.ctype, str(cell.ctype)),
                 value=cell.value, font=xf.font_index, align=xf.alignment.hor_align,
                 borders=borders, locked=xf.protection.cell_locked)
            if cell.ctype == xlrd.XL_CELL_NUMBER:
                fmt = book.format_map.get(xf.format_key)
                emit(kind="numformat", row=row, col=col, format=fmt.format_str if fmt else "")


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        sys.exit(1)
    main(sys.argv[1])
