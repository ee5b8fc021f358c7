\ optimum: 23.5 (glpsol on the model without the constant and with the range as two rows: 23, plus 0.5)
\ The LP forms: an objective with a constant and without a name, "st", a
\ range, every kind of bound, a term split over lines, numbers with
\ exponents.
maximise
 2 x + 3 y - z + w + 0.5
st
 -5 <= x + y <= 7
 lim: x - z
   >= -3
 y + 1e-1 w <= 4.2E0
bounds
 x free
 -inf <= y <= 2
 z >= -3
 w = 4
end
