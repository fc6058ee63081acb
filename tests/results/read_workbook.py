"""Prints every cell of a workbook as openpyxl reads it, one line each:
SHEET <tab> ROW <tab> COLUMN <tab> TYPE <tab> VALUE, with TYPE int, float, str or date;
before the cells of a sheet the line SHEET <tab> frozen <tab> CELL. Usage: read_workbook.py FILE"""
import datetime
import sys

import openpyxl


def main():
    book = openpyxl.load_workbook(sys.argv[1])
    for sheet in book:
        print(f"{sheet.title}\tfrozen\t{sheet.freeze_panes}")
        for row in sheet.iter_rows():
            for cell in row:
                value = cell.value
                if value is None:
                    continue
                if isinstance(value, datetime.datetime):
                    kind, text = "date", value.date().isoformat()
                elif isinstance(value, bool):
                    kind, text = "bool", str(value)
                elif isinstance(value, int):
                    kind, text = "int", str(value)
                elif isinstance(value, float):
                    kind, text = ("int", str(int(value))) if value.is_integer() else ("float", repr(value))
                else:
                    kind, text = "str", value
                print(f"{sheet.title}\t{cell.row}\t{cell.column}\t{kind}\t{text}")


if __name__ == "__main__":
    main()
