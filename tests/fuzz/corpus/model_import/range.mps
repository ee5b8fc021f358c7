M* optimum: 12 (glpsol)
* Ranges on a less-or-equal and an equality row, and a free row.
NAME          RANGED
ROWS
 N  COST
 L  LIM1
 E  MIX
 G  LIM2
 N  SPARE
COLUMNS
    X1        COST         2.0   LIM1         1.0
    X1        MIX          1.0   SPARE        1.0
    X2        COST         3.0   LIM1         1.0
    X2        LIM2         1.0
    X3        COST         1.0   MIX          -1.0
    X3        LIM2         1.0
RHS
    RHS       LIM1         8.0   MIX          1.0
    RHS       LIM2         2.0
RANGES
    RNG       LIM1         3.0   MIX          4.0
ENDATA
