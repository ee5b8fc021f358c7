* refused: a line in fixed form (the name "X 1") in a free-form file (glpsol --freemps: "row '1' not found").
NAME MIXED
ROWS
 N COST
 L LIM1
 L LIM2
COLUMNS
 X COST -1 LIM1 1
    X 1       LIM2      1
 Y COST -2 LIM1 1
RHS
 RHS LIM1 4 LIM2 3
ENDATA
