"""Reads a workbook with xlrd and prints what the tests compare, as JSON.

    xls_dump.py FILE             sheets: name, size, cells, merged areas
    xls_dump.py --stream FILE    the compound file's "Workbook" stream:
                                 its length and SHA-256
"""
import hashlib
import json
import sys

import xlrd
import xlrd.compdoc


def dump_stream(path):
    with open(path, "rb") as f:
        stream = xlrd.compdoc.CompDoc(f.read()).get_named_stream("Workbook")
    return {"length": len(stream), "sha256": hashlib.sha256(stream).hexdigest()}


def dump_book(path):
    book = xlrd.open_workbook(path, formatting_info=True)
    sheets = []
    for sheet in book.sheets():
        cells = []
        for r in range(sheet.nrows):
            for c in range(sheet.ncols):
                cell = sheet.cell(r, c)
                if cell.ctype in (xlrd.XL_CELL_TEXT, xlrd.XL_CELL_NUMBER):
                    cells.append({"row": r, "col": c, "value": cell.value,
                                  "number": cell.ctype == xlrd.XL_CELL_NUMBER})
        sheets.append({"name": sheet.name, "rows": sheet.nrows, "cols": sheet.ncols,
                       "cells": cells, "merged": [list(m) for m in sheet.merged_cells]})
    return {"sheets": sheets}


if __name__ == "__main__":
    if sys.argv[1] == "--stream":
        print(json.dumps(dump_stream(sys.argv[2])))
    else:
        print(json.dumps(dump_book(sys.argv[1])))
