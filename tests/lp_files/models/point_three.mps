* optimum: 0.01 (glpsol --mps)
* Fixed MPS with "$" comments and empty name fields, as glpsol --wmps writes
* it otherwise; every 0.3 stays 0.3 in the task.
NAME
ROWS
 N  R0000000
 L  c1        $ wood
 L  c2
 L  c3
COLUMNS
    x         R0000000           0.3   c1                 0.1
    x         c2                   1   c3                   1
    y         R0000000           0.1   c1                 0.2
    y         c2                   1   c3                  -1
    z         R0000000           0.2   c1                 0.3
    z         c2                   1   $ no c3
RHS
              c1                 0.3   c2                 1.7
              c3                 0.7
BOUNDS
 LO           y                  0.1
ENDATA
