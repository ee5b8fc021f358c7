M* refused: x comes back after y (a column's entries stand together).
NAME SPLIT
ROWS
 N obj
 L c1
 L c2
COLUMNS
 x obj 1 c1 1
 y obj 1 c1 1
 x c2 1
RHS
 RHS c1 4 c2 2
ENDATA
