* optimum: -9 (glpsol --mps)
* Fixed MPS whose row, column and set names hold blanks, read by its columns.
NAME          BLANKS
ROWS
 N  COST
 L  LIM 1
 L  LIM2
 G  MY ROW
COLUMNS
    X 1       COST                -1   LIM 1                1
    X 1       LIM2                 1
    Y ONE     COST                -2   LIM 1                1
    Y ONE     MY ROW               1
    Z         COST                -1   LIM2                 1
    Z         MY ROW               1
RHS
    RHS       LIM 1                4   LIM2                 3
    RHS       MY ROW               1
BOUNDS
 UP BND 1     Y ONE                3
ENDATA
