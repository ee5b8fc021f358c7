M* refused: columns between integer markers, then a BV bound.
NAME KINDS
ROWS
 N obj
 L c1
COLUMNS
 M1 'MARKER' 'INTORG'
 n obj 1 c1 1
 k obj 1 c1 1
 M2 'MARKER' 'INTEND'
 b obj 1 c1 1
RHS
 RHS c1 4
BOUNDS
 BV BND b
ENDATA
