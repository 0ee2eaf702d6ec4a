#!/usr/bin/env python3
"""Reference eigenpairs for the solver's bit-exact tests, computed apart from
the C++ code.

Cyclic Jacobi and the descending selection sort written out step by step from
the solver's description: Python floats are IEEE doubles, every operation is
rounded on its own (no fused multiply-add), math.sqrt is correctly rounded and
each square is formed as x * x. Indices run from 1 to n as in the solver.

    python3 jacobi_reference.py                 # C++ initialisers for the tests
    python3 jacobi_reference.py --negligible-from 4 --threshold-sweeps 3
    python3 jacobi_reference.py --rotate-at-threshold

The options move the sweep from which negligible elements are set to zero and
the last sweep with a threshold, or rotate an element equal to the threshold,
to show which bits of the table depend on them.
"""

import argparse
import math

MAX_SWEEPS = 50

# name, rows (only the diagonal and the upper triangle are read). Each needs five
# or six sweeps; the comments say which changed rules alter some bit of its
# result.
CASES = [
    # negligible elements from sweep 4 or 6; threshold in 2 or 4 sweeps
    ("Decimals", [[-0.9, -1.2, -4.6], [-1.2, -4.1, -2.4], [-4.6, -2.4, -7.8]]),
    # negligible elements from sweep 4; threshold in 2 or 4 sweeps
    ("Integers", [[4, 2, 2], [2, 8, -1], [2, -1, 7]]),
    # six sweeps; negligible elements from sweep 6; threshold in 2 or 4 sweeps
    ("SixSweeps", [[4, 2, -2], [2, 2, 5], [-2, 5, 2]]),
    # an eigenvalue near 0: an element negligible beside one estimate is not
    # beside the other; threshold in 4 sweeps
    ("Singular", [[-4, 7, 7], [7, 4, 4], [7, 4, 4]]),
    # a(1,2) equals the first sweep's threshold, 0.2 * 45 / 9 = 1, exactly:
    # it is passed over, not rotated
    ("AtThreshold", [[1, 1, 43], [1, 2, 1], [43, 1, 3]]),
]


def jacobi(a, n, negligible_from, threshold_sweeps, rotate_at_threshold):
    """Returns d and v; a is a dict {(p, q): value} and is changed in place."""
    b = {}
    z = {}
    d = {}
    v = {}
    for p in range(1, n + 1):
        for q in range(1, n + 1):
            v[p, q] = 0.0
        v[p, p] = 1.0
    for p in range(1, n + 1):
        b[p] = a[p, p]
        d[p] = b[p]
        z[p] = 0.0

    for sweep in range(1, MAX_SWEEPS + 1):
        total = 0.0
        for p in range(1, n):
            for q in range(p + 1, n + 1):
                total = abs(a[p, q]) + total
        if total == 0.0:
            return d, v
        if sweep <= threshold_sweeps:
            nn = float(n)
            threshold = (0.2 * total) / (nn * nn)
        else:
            threshold = 0.0

        for p in range(1, n):
            for q in range(p + 1, n + 1):
                g = abs(a[p, q]) * 100.0
                if (sweep >= negligible_from and abs(d[p]) + g == abs(d[p])
                        and abs(d[q]) + g == abs(d[q])):
                    a[p, q] = 0.0
                elif (abs(a[p, q]) > threshold
                      or (rotate_at_threshold and abs(a[p, q]) == threshold)):
                    rotate(a, n, d, v, z, p, q, g)

        for p in range(1, n + 1):
            b[p] = z[p] + b[p]
            d[p] = b[p]
            z[p] = 0.0
    return d, v


def rotate(a, n, d, v, z, p, q, g):
    h = d[q] - d[p]
    if abs(h) + g == abs(h):
        t = a[p, q] / h
    else:
        theta = (0.5 * h) / a[p, q]
        t = 1.0 / (abs(theta) + math.sqrt(theta * theta + 1.0))
        if theta < 0.0:
            t = -t
    c = 1.0 / math.sqrt(t * t + 1.0)
    s = t * c
    tau = s / (c + 1.0)
    h = a[p, q] * t
    z[p] = z[p] - h
    z[q] = z[q] + h
    d[p] = d[p] - h
    d[q] = d[q] + h
    a[p, q] = 0.0

    def pair(m, x, y):
        gx = m[x]
        hy = m[y]
        m[x] = gx - s * (hy + gx * tau)
        m[y] = hy + s * (gx - hy * tau)

    for j in range(1, p):
        pair(a, (j, p), (j, q))
    for j in range(p + 1, q):
        pair(a, (p, j), (j, q))
    for j in range(q + 1, n + 1):
        pair(a, (p, j), (q, j))
    for j in range(1, n + 1):
        pair(v, (j, p), (j, q))


def eigsrt(d, v, n):
    for i in range(1, n):
        k = i
        m = d[i]
        for j in range(i + 1, n + 1):
            if d[j] >= m:
                k = j
                m = d[j]
        if k != i:
            d[k] = d[i]
            d[i] = m
            for j in range(1, n + 1):
                v[j, i], v[j, k] = v[j, k], v[j, i]


def solve(rows, negligible_from, threshold_sweeps, rotate_at_threshold):
    n = len(rows)
    a = {(p, q): float(rows[p - 1][q - 1]) for p in range(1, n + 1) for q in range(1, n + 1)}
    d, v = jacobi(a, n, negligible_from, threshold_sweeps, rotate_at_threshold)
    eigsrt(d, v, n)
    return ([d[k] for k in range(1, n + 1)],
            [[v[j, k] for j in range(1, n + 1)] for k in range(1, n + 1)])


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--negligible-from", type=int, default=5)
    parser.add_argument("--threshold-sweeps", type=int, default=3)
    parser.add_argument("--rotate-at-threshold", action="store_true")
    args = parser.parse_args()
    for name, rows in CASES:
        d, columns = solve(rows, args.negligible_from, args.threshold_sweeps,
                           args.rotate_at_threshold)
        print(f"// {name}")
        print("{" + ", ".join(x.hex() for x in d) + "},")
        print("{" + ", ".join("{" + ", ".join(x.hex() for x in col) + "}" for col in columns) + "},")


if __name__ == "__main__":
    main()
