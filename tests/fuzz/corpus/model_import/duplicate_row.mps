M* refused: the row c1 is named twice (a row is defined once).
NAME DUP
ROWS
 N obj
 L c1
 G c1
COLUMNS
 x obj 1 c1 1
RHS
 RHS c1 4
ENDATA
