M* refused: a semi-continuous bound.
NAME SEMI
ROWS
 N obj
 L c1
COLUMNS
 s obj 1 c1 1
RHS
 RHS c1 4
BOUNDS
 SC BND s 3
ENDATA
