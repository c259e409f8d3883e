# Prints HTML 4.01's named character references as "name code", one a line,
# from Python's own table; the escaping test compares its table with these.
import html.entities

for name, code in sorted(html.entities.name2codepoint.items()):
    print(name, code)
