/*
 * Checks the eigenvalue solver Jacobi, the sorting step Eigsrt and the angle correction ZeroTwopi.
 * Most solver tests pass a square matrix through Solve, which runs Jacobi and, if asked, Eigsrt,
 * and then compare the eigenvalues in d and the eigenvectors in the columns of v. Where the answer
 * is known mathematically the comparison has a tolerance; where the exact order of floating-point
 * operations matters it is bit for bit. Matrices and vectors of the solver count from 1 here,
 * while the expected values in C++ arrays count from 0, hence the many "- 1" in the subscripts.
 */
#include "eigensolver/Module1_GenStructure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <ios>
#include <limits>
#include <random>
#include <stdexcept>
#include <vector>

namespace ms = Module1_GenStructure;

namespace {

using Rows = std::vector<std::vector<double>>;

// The row count serves as both dimensions, so every row must have at least that many entries.
// Element rows[0][0] goes to m(1, 1); row 0 and column 0 of the result are not assigned.
DoubleMatrix MatrixOf(const Rows& rows) {
    const auto n = static_cast<std::int64_t>(rows.size());
    DoubleMatrix m(n, n);
    for (std::int64_t r = 1; r <= n; ++r) {
        for (std::int64_t c = 1; c <= n; ++c) m(r, c) = rows[r - 1][c - 1];
    }
    return m;
}

// What the solver leaves behind: a is the input after being worked on in place, d(k) is an
// eigenvalue and column k of v its eigenvector. The pairing by k has to survive sorting.
struct Decomposition {
    DoubleMatrix a;
    DoubleVector d;
    DoubleMatrix v;
};

// Jacobi overwrites its matrix, so it works on a copy and the caller's rows stay usable for
// checking. Without sorting, the pairs keep the order in which the solver leaves them.
Decomposition Solve(const Rows& rows, bool sorted) {
    const auto n = static_cast<std::int64_t>(rows.size());
    Decomposition r{MatrixOf(rows), DoubleVector(n), DoubleMatrix(n, n)};
    ms::Jacobi(r.a, n, n, r.d, r.v, 0);
    if (sorted) ms::Eigsrt(r.d, r.v, n, n);
    return r;
}

// Stricter than == for zeros, as 0.0 and -0.0 differ here, and looser for NaN, which matches a NaN
// of the same bits.
bool SameBits(double x, double y) { return std::memcmp(&x, &y, sizeof x) == 0; }

// Signs count: an eigenvector multiplied by -1 is still an eigenvector, but it fails here.
void ExpectColumnNear(const DoubleMatrix& v, std::int64_t k, const std::vector<double>& expected,
                      double tolerance) {
    for (std::int64_t j = 1; j <= static_cast<std::int64_t>(expected.size()); ++j) {
        EXPECT_NEAR(v(j, k), expected[j - 1], tolerance) << "row " << j << " of column " << k;
    }
}

// The Hilbert matrix of order n in arrays with upper bound ub, every element
// outside indices 1 to n (and every element of d and v) set to the marker.
Decomposition SolveHilbert(std::int64_t n, std::int64_t ub, double marker) {
    Decomposition r{DoubleMatrix(ub, ub), DoubleVector(ub), DoubleMatrix(ub, ub)};
    for (std::int64_t p = 0; p <= ub; ++p) {
        r.d(p) = marker;
        for (std::int64_t q = 0; q <= ub; ++q) {
            const bool inside = p >= 1 && p <= n && q >= 1 && q <= n;
            // For example a(2, 3) = 1 / (2 + 3 - 1) = 0.25. The markers around the matrix are as
            // large as its elements or larger, so reading one by mistake would disturb the result.
            r.a(p, q) = inside ? 1.0 / static_cast<double>(p + q - 1) : marker;
            // The inside of v starts at the marker as well, so the solver has to set up v itself
            // and cannot count on finding zeros.
            r.v(p, q) = marker;
        }
    }
    ms::Jacobi(r.a, n, n, r.d, r.v, 0);
    ms::Eigsrt(r.d, r.v, n, n);
    return r;
}

bool OutsideOneToN(std::int64_t i, std::int64_t n) { return i < 1 || i > n; }

// With n = 3 and an upper bound of 4 the outside indices are 0 and 4, which makes 25 - 9 = 16
// cells in each matrix. With the upper bound equal to n, index 0 alone is outside.
void ExpectMarkersKept(const Decomposition& r, std::int64_t n, double marker) {
    const std::int64_t ub = r.d.Ubound();
    for (std::int64_t p = 0; p <= ub; ++p) {
        if (OutsideOneToN(p, n)) {
            EXPECT_EQ(r.d(p), marker) << "d(" << p << ")";
        }
        for (std::int64_t q = 0; q <= ub; ++q) {
            // A cell is skipped when both of its indices are inside; one index outside is enough
            // for it to hold a marker.
            if (!OutsideOneToN(p, n) && !OutsideOneToN(q, n)) continue;
            EXPECT_EQ(r.a(p, q), marker) << "a(" << p << ", " << q << ")";
            EXPECT_EQ(r.v(p, q), marker) << "v(" << p << ", " << q << ")";
        }
    }
}

}  // namespace

// Index 0 and the indices above n are neither read nor written: the same
// matrix in arrays with a spare index at the top and other markers gives the
// same bits, and every marker stays. Order 4 takes the solver's other path.
TEST(Jacobi, UsesOnlyIndicesOneToN) {
    for (std::int64_t n = 2; n <= 4; ++n) {
        SCOPED_TRACE(n);
        const Decomposition exact = SolveHilbert(n, n, 7.0);
        const Decomposition padded = SolveHilbert(n, n + 1, -3.0);
        for (std::int64_t k = 1; k <= n; ++k) {
            EXPECT_TRUE(SameBits(exact.d(k), padded.d(k))) << "eigenvalue " << k;
            for (std::int64_t j = 1; j <= n; ++j) {
                EXPECT_TRUE(SameBits(exact.v(j, k), padded.v(j, k))) << j << ", " << k;
            }
        }
        ExpectMarkersKept(exact, n, 7.0);
        ExpectMarkersKept(padded, n, -3.0);
    }
}

// Order 0 is a valid call, not an error: both routines must return without throwing and leave the
// three different values in index 1 alone.
TEST(Jacobi, OrderZeroTouchesNothing) {
    DoubleMatrix a(1, 1), v(1, 1);
    DoubleVector d(1);
    a(1, 1) = 7.0;
    v(1, 1) = 9.0;
    d(1) = 5.0;
    ms::Jacobi(a, 0, 0, d, v, 0);
    ms::Eigsrt(d, v, 0, 0);
    EXPECT_EQ(a(1, 1), 7.0);
    EXPECT_EQ(v(1, 1), 9.0);
    EXPECT_EQ(d(1), 5.0);
}

// With no element beside the diagonal there is nothing to rotate, so the results are compared
// exactly. The negative value shows that the eigenvalue keeps its sign.
TEST(Jacobi, OrderOneIsItsOwnEigenpair) {
    Decomposition r = Solve({{-4.5}}, true);
    EXPECT_EQ(r.d(1), -4.5);
    EXPECT_EQ(r.v(1, 1), 1.0);
    EXPECT_EQ(r.a(1, 1), -4.5);
}

// Nothing needs rotating, so v is the exact identity and d the diagonal in its given order.
// Sorting then reverses both: d becomes 3, 2, 1, and column 1 holds the unit vector with its 1 in
// row 3, as 4 - 1 = 3.
TEST(Jacobi, DiagonalMatrixReturnsAtOnceAndSortsDescending) {
    Decomposition r = Solve({{1, 0, 0}, {0, 2, 0}, {0, 0, 3}}, false);
    for (std::int64_t k = 1; k <= 3; ++k) {
        EXPECT_EQ(r.d(k), static_cast<double>(k));
        for (std::int64_t j = 1; j <= 3; ++j) EXPECT_EQ(r.v(j, k), j == k ? 1.0 : 0.0);
    }
    ms::Eigsrt(r.d, r.v, 3, 3);
    for (std::int64_t k = 1; k <= 3; ++k) {
        EXPECT_EQ(r.d(k), static_cast<double>(4 - k));
        for (std::int64_t j = 1; j <= 3; ++j) EXPECT_EQ(r.v(j, k), j == 4 - k ? 1.0 : 0.0);
    }
}

// The 5 below the diagonal contradicts the 1 above it. Equal bits in d and v show that the lower
// element is not used, and the 5 still in place at the end shows that it is not written either.
// Callers may therefore fill the upper triangle alone.
TEST(Jacobi, OnlyTheUpperTriangleCounts) {
    Decomposition lower5 = Solve({{2, 1}, {5, 2}}, false);
    Decomposition symmetric = Solve({{2, 1}, {1, 2}}, false);
    for (std::int64_t k = 1; k <= 2; ++k) {
        EXPECT_TRUE(SameBits(lower5.d(k), symmetric.d(k)));
        for (std::int64_t j = 1; j <= 2; ++j) {
            EXPECT_TRUE(SameBits(lower5.v(j, k), symmetric.v(j, k)));
        }
    }
    EXPECT_EQ(lower5.a(2, 1), 5.0);
}

// Equal diagonal elements give a rotation by 45 degrees, with tangent 1. The eigenvalues are the
// diagonal minus and plus the element: 2 - 1 = 1 and 2 + 1 = 3, both exact.
TEST(Jacobi, EqualDiagonalRotatesOnceWithTheRotationsOwnValues) {
    Decomposition r = Solve({{2, 1}, {1, 2}}, false);
    EXPECT_EQ(r.d(1), 1.0);
    EXPECT_EQ(r.d(2), 3.0);
    const double c = 1.0 / std::sqrt(2.0);
    const double s = c;
    const double tau = s / (c + 1.0);
    // The rotation updates an element x as x - s * (y + x * tau), which for x = 1 and y = 0 gives
    // 1 - s * tau. Mathematically that equals c, about 0.7071, but it rounds to a different
    // double, so replacing the update by a plain multiplication with c would show here.
    const double oneLess = 1.0 - s * tau;
    EXPECT_TRUE(SameBits(r.v(1, 1), oneLess));
    EXPECT_TRUE(SameBits(r.v(2, 1), -s));
    EXPECT_TRUE(SameBits(r.v(1, 2), s));
    EXPECT_TRUE(SameBits(r.v(2, 2), oneLess));
    EXPECT_NE(oneLess, s);
    // The rotated element is set to exactly zero, while the diagonal of a keeps its old values:
    // the eigenvalues are built up in d, and a(k, k) must not be read as one.
    EXPECT_EQ(r.a(1, 2), 0.0);
    EXPECT_EQ(r.a(1, 1), 2.0);
    EXPECT_EQ(r.a(2, 1), 1.0);
    EXPECT_EQ(r.a(2, 2), 2.0);

    ms::Eigsrt(r.d, r.v, 2, 2);
    EXPECT_EQ(r.d(1), 3.0);
    EXPECT_EQ(r.d(2), 1.0);
    // Sorting swapped the columns along with the values, so column 1 now starts with what was v(1,
    // 2).
    EXPECT_TRUE(SameBits(r.v(1, 1), s));
    EXPECT_TRUE(SameBits(r.v(1, 2), oneLess));
}

// One row of the table below. Its eigenvalues are listed in the order expected after the optional
// sort, and the eigenvectors in the same order.
struct KnownCase {
    const char* name;
    Rows matrix;
    bool sorted;
    std::vector<double> eigenvalues;
    Rows columns;  // eigenvector k as columns[k - 1]
};

class KnownMatrices : public testing::TestWithParam<KnownCase> {};

TEST_P(KnownMatrices, EigenpairsInTheirOrder) {
    const KnownCase& kc = GetParam();
    Decomposition r = Solve(kc.matrix, kc.sorted);
    const auto n = static_cast<std::int64_t>(kc.matrix.size());
    for (std::int64_t k = 1; k <= n; ++k) {
        // The expected vectors are written to six decimals, so this tolerance checks the order,
        // signs and pairing; the last bits are the business of the bit-exact tests.
        EXPECT_NEAR(r.d(k), kc.eigenvalues[k - 1], 5e-4) << "eigenvalue " << k;
        ExpectColumnNear(r.v, k, kc.columns[k - 1], 5e-4);
    }
    for (std::int64_t p = 1; p <= n; ++p) {
        // An exact zero, not a small number: the solver ends with everything above the diagonal
        // cleared.
        for (std::int64_t q = p + 1; q <= n; ++q) EXPECT_EQ(r.a(p, q), 0.0);
    }
}

const double kSqrt5 = std::sqrt(5.0);
const double kSqrt3 = std::sqrt(3.0);

// The first matrix has theta = (2 - 3) / (2 * 1) = -0.5, so its tangent is negative; its
// eigenvalues solve x * x - 5x + 5 = 0, giving 3.618 and 1.382. The two "Full" cases share one
// matrix: sorting brings 11.344814 from third place to first, and each vector moves with its
// value, signs unchanged.
INSTANTIATE_TEST_SUITE_P(Jacobi, KnownMatrices,
                         testing::Values(KnownCase{"NegativeTheta",
                                                   {{3, 1}, {1, 2}},
                                                   true,
                                                   {(5 + kSqrt5) / 2, (5 - kSqrt5) / 2},
                                                   {{0.850651, 0.525731}, {-0.525731, 0.850651}}},
                                         KnownCase{"Tridiagonal",
                                                   {{4, 1, 0}, {1, 3, 1}, {0, 1, 2}},
                                                   true,
                                                   {3 + kSqrt3, 3.0, 3 - kSqrt3},
                                                   {{0.788675, 0.577350, 0.211325},
                                                    {-0.577350, 0.577350, 0.577350},
                                                    {0.211325, -0.577350, 0.788675}}},
                                         KnownCase{"FullUnsorted",
                                                   {{1, 2, 3}, {2, 4, 5}, {3, 5, 6}},
                                                   false,
                                                   {0.170915, -0.515729, 11.344814},
                                                   {{0.591009, -0.736976, 0.327985},
                                                    {0.736976, 0.327985, -0.591009},
                                                    {0.327985, 0.591009, 0.736976}}},
                                         KnownCase{"FullSorted",
                                                   {{1, 2, 3}, {2, 4, 5}, {3, 5, 6}},
                                                   true,
                                                   {11.344814, 0.170915, -0.515729},
                                                   {{0.327985, 0.591009, 0.736976},
                                                    {0.591009, -0.736976, 0.327985},
                                                    {0.736976, 0.327985, -0.591009}}}),
                         [](const testing::TestParamInfo<KnownCase>& info) {
                             // The name becomes part of the test's name, so it has to be unique in
                             // the table and made of letters, digits and underscores.
                             return info.param.name;
                         });

// Pins every bit of one full 3x3 result: a fused multiply-add or a reordered
// sum anywhere in the solver changes at least one of these.
TEST(Jacobi, FullMatrixIsBitExact) {
    Decomposition r = Solve({{1, 2, 3}, {2, 4, 5}, {3, 5, 6}}, true);
    // Hexadecimal literals give each double exactly, with no decimal conversion to round it. Each
    // row of v below is one eigenvector, so v[k - 1][j - 1] belongs to v(j, k) and the table reads
    // transposed.
    const double d[] = {0x1.6b08b7f67504ap+3, 0x1.5e08c853381e7p-3, -0x1.080db17c1e51dp-1};
    const double v[3][3] = {{0x1.4fdb5f638b254p-2, 0x1.2e98bcedf294ep-1, 0x1.7954f2c3d2fddp-1},
                            {0x1.2e98bcedf2949p-1, -0x1.7954f2c3d2fdfp-1, 0x1.4fdb5f638b25ap-2},
                            {0x1.7954f2c3d2fep-1, 0x1.4fdb5f638b24bp-2, -0x1.2e98bcedf294cp-1}};
    for (std::int64_t k = 1; k <= 3; ++k) {
        EXPECT_TRUE(SameBits(r.d(k), d[k - 1])) << "eigenvalue " << k;
        for (std::int64_t j = 1; j <= 3; ++j) {
            EXPECT_TRUE(SameBits(r.v(j, k), v[k - 1][j - 1])) << "v(" << j << ", " << k << ")";
        }
    }
}

// Matrices that need five or six sweeps, so that the threshold of the first
// three sweeps and the zeroing of negligible elements from the fifth sweep on
// decide some of their last bits; in "Singular" an element negligible beside
// one eigenvalue estimate is not beside the other, and in "AtThreshold" an
// element exactly equal to the first sweep's threshold is passed over, not
// rotated. The bits come from jacobi_reference.py beside this file, which
// follows the algorithm step by step in Python (IEEE doubles, each operation
// rounded on its own), apart from this code; its options show that a rule
// moved by one sweep, or an element at the threshold rotated, changes them.
TEST(Jacobi, LaterSweepsAreBitExact) {
    struct BitExactCase {
        const char* name;
        Rows matrix;
        double eigenvalues[3];
        double columns[3][3];  // eigenvector k as columns[k - 1]
    };
    // In "AtThreshold" the elements above the diagonal sum to 1 + 43 + 1 = 45, and 0.2 * 45 / 9 =
    // 1 is exactly a(1, 2). In "Singular" two rows are equal, so one eigenvalue is mathematically
    // 0; the tiny value near 2 to the power -53 is its rounding residue and is pinned like the
    // rest. Editing a matrix entry makes all bits of its case invalid.
    const BitExactCase cases[] = {
        {"Decimals",
         {{-0.9, -1.2, -4.6}, {-1.2, -4.1, -2.4}, {-4.6, -2.4, -7.8}},
         {0x1.6666666666664p+0, -0x1.899c24e54e137p+1, -0x1.63ff5d2d12e18p+3},
         {{0x1.c9f25c5bfeddap-1, -0x1.1ac0a98520579p-55, -0x1.c9f25c5bfedd9p-2},
          {-0x1.46cf9e84b6f62p-3, 0x1.de4bd6e524e1fp-1, -0x1.46cf9e84b6f61p-2},
          {0x1.abcd196faae8ap-2, 0x1.6d62c51843607p-2, 0x1.abcd196faae89p-1}}},
        {"Integers",
         {{4, 2, 2}, {2, 8, -1}, {2, -1, 7}},
         {0x1.1b54cda58fbbfp+3, 0x1.0000000000000p+3, 0x1.12acc969c1105p+1},
         {{0x1.46cf9e84b6f60p-2, 0x1.de4bd6e524e1fp-1, -0x1.46cf9e84b6f57p-3},
          {0x1.c9f25c5bfedd8p-2, -0x1.064617543ceb0p-52, 0x1.c9f25c5bfeddap-1},
          {0x1.abcd196faae89p-1, -0x1.6d62c51843605p-2, -0x1.abcd196faae8ap-2}}},
        {"SixSweeps",
         {{4, 2, -2}, {2, 2, 5}, {-2, 5, 2}},
         {0x1.bffffffffffffp+2, 0x1.3ffffffffffffp+2, -0x1.0000000000000p+2},
         {{-0x1.1bd2f797ef344p-52, 0x1.6a09e667f3bccp-1, 0x1.6a09e667f3bcep-1},
          {0x1.e2b7dddfefa66p-1, 0x1.e2b7dddfefa69p-3, -0x1.e2b7dddfefa5dp-3},
          {-0x1.5555555555554p-2, 0x1.5555555555556p-1, -0x1.5555555555555p-1}}},
        {"Singular",
         {{-4, 7, 7}, {7, 4, 4}, {7, 4, 4}},
         {0x1.b26d41832a0bdp+3, -0x1.da933ed800000p-54, -0x1.326d41832a0bdp+3},
         {{0x1.f6883656229c8p-2, 0x1.3b719240a7a06p-1, 0x1.3b719240a7a06p-1},
          {0x1.0f106546b41ecp-55, -0x1.6a09e667f3bccp-1, 0x1.6a09e667f3bccp-1},
          {0x1.be1acbb5b1bc3p-1, -0x1.635805f51306cp-2, -0x1.635805f51306dp-2}}},
        {"AtThreshold",
         {{1, 1, 43}, {1, 2, 1}, {43, 1, 3}},
         {0x1.6876ecdc2f418p+5, 0x1.f41cbf81f1878p+0, -0x1.4817d2d83ecdcp+5},
         {{0x1.659d6327d4adbp-1, 0x1.0ce5cb793f6e5p-5, 0x1.6e06051bd6f49p-1},
          {-0x1.73599af5b71cbp-6, 0x1.ffb95c30342c6p-1, -0x1.850d8cae8efabp-6},
          {0x1.6e39af0814462p-1, -0x1.9107c42d49276p-12, -0x1.65cd9001a9dd4p-1}}},
    };
    for (const BitExactCase& bc : cases) {
        SCOPED_TRACE(bc.name);
        Decomposition r = Solve(bc.matrix, true);
        for (std::int64_t k = 1; k <= 3; ++k) {
            // A failure prints the value in hexadecimal, the form used in the table, so the
            // differing digits can be seen directly.
            EXPECT_TRUE(SameBits(r.d(k), bc.eigenvalues[k - 1]))
                << "eigenvalue " << k << ": " << std::hexfloat << r.d(k);
            for (std::int64_t j = 1; j <= 3; ++j) {
                EXPECT_TRUE(SameBits(r.v(j, k), bc.columns[k - 1][j - 1]))
                    << "v(" << j << ", " << k << "): " << std::hexfloat << r.v(j, k);
            }
        }
    }
}

// Each place takes the last of the equal largest values by a swap. For 5, 5, 5 the first place
// swaps columns 1 and 3, giving 3, 2, 1; the second then swaps places 2 and 3, giving 3, 1, 2.
// Equal values therefore do not keep their former order.
TEST(Eigsrt, TiesTakeTheLastOfTheLargest) {
    struct TieCase {
        std::vector<double> d;
        std::vector<int> formerColumns;
    };
    const TieCase cases[] = {{{5, 5, 1}, {2, 1, 3}}, {{5, 5, 5}, {3, 1, 2}}};
    for (const TieCase& tc : cases) {
        DoubleVector d(3);
        DoubleMatrix v(3, 3);
        for (std::int64_t k = 1; k <= 3; ++k) {
            d(k) = tc.d[k - 1];
            // The tag names both the column and the row: column 2 holds 21, 22, 23. Checking rows
            // 1 and 3 afterwards shows that the column moved as a whole.
            for (std::int64_t j = 1; j <= 3; ++j) v(j, k) = 10.0 * k + j;  // column k tagged
        }
        ms::Eigsrt(d, v, 3, 3);
        for (std::int64_t k = 1; k <= 3; ++k) {
            // The inputs are already in descending order, so d looks the same afterwards and the
            // tags alone reveal the swaps.
            EXPECT_EQ(d(k), tc.d[k - 1]);
            EXPECT_EQ(v(1, k), 10.0 * tc.formerColumns[k - 1] + 1) << "column " << k;
            EXPECT_EQ(v(3, k), 10.0 * tc.formerColumns[k - 1] + 3) << "column " << k;
        }
    }
}

// Every ordering comparison with NaN is false. For the first place 2.0 beats 1.0 and they swap;
// for the second, 1.0 does not beat the NaN, which stays. The result is 2, NaN, 1, so values
// around a NaN need not come out fully sorted.
TEST(Eigsrt, NotANumberIsNeverChosen) {
    DoubleVector d(3);
    DoubleMatrix v(3, 3);
    d(1) = 1.0;
    d(2) = std::numeric_limits<double>::quiet_NaN();
    d(3) = 2.0;
    ms::Eigsrt(d, v, 3, 3);
    EXPECT_EQ(d(1), 2.0);
    EXPECT_TRUE(std::isnan(d(2)));
    EXPECT_EQ(d(3), 1.0);
}

// At most one turn is added or subtracted, so a far-off angle is not brought into range: 13
// becomes about 6.717, still above two pi, and -7 becomes about -0.717. Two pi itself stays, and
// -1e-17 plus two pi rounds to two pi.
TEST(ZeroTwopi, OneCorrectionEachWay) {
    const double twoPi = 6.283185307179586;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double in;
        double out;
    };
    const Case cases[] = {
        {-0.5, -0.5 + twoPi}, {7.0, 7.0 - twoPi}, {-twoPi, 0.0},   {-7.0, -7.0 + twoPi},
        {13.0, 13.0 - twoPi}, {2 * twoPi, twoPi}, {-1e-17, twoPi}, {0.0, 0.0},
        {-0.0, -0.0},         {twoPi, twoPi},     {nan, nan},
    };
    for (const Case& c : cases) {
        // An == comparison would fail for the NaN case and would accept 0.0 in place of -0.0.
        EXPECT_TRUE(SameBits(ms::ZeroTwopi(c.in), c.out)) << c.in;
    }
}

// Orders outside 0 to 100 give std::invalid_argument, arrays too small for the order
// OutOfBoundsException. The order is tested first: 101 does not fit these arrays either, yet it is
// reported as an invalid argument.
TEST(Jacobi, RefusesBadCallsBeforeTouchingAnything) {
    DoubleMatrix a(3, 3), v(3, 3), small(2, 3);
    DoubleVector d(3), shortD(2);
    a(1, 1) = 1.0;
    v(1, 1) = 4.0;
    EXPECT_THROW(ms::Jacobi(a, -1, -1, d, v, 0), std::invalid_argument);
    EXPECT_THROW(ms::Jacobi(a, 101, 101, d, v, 0), std::invalid_argument);
    EXPECT_THROW(ms::Jacobi(small, 3, 3, d, v, 0), OutOfBoundsException);
    EXPECT_THROW(ms::Jacobi(a, 3, 3, shortD, v, 0), OutOfBoundsException);
    EXPECT_THROW(ms::Jacobi(a, 3, 3, d, small, 0), OutOfBoundsException);
    EXPECT_THROW(ms::Eigsrt(shortD, v, 3, 3), OutOfBoundsException);
    EXPECT_THROW(ms::Eigsrt(d, v, -1, -1), std::invalid_argument);
    EXPECT_EQ(v(1, 1), 4.0);
    // Nothing was assigned to d(1), so this also relies on a new DoubleVector starting at zero.
    EXPECT_EQ(d(1), 0.0);
}

// 100 is the highest order accepted. Only the diagonal and the elements just above it are
// assigned, which is enough because the lower triangle is not used.
TEST(Jacobi, LargestOrderWorks) {
    const std::int64_t n = 100;
    DoubleMatrix a(n, n), v(n, n);
    DoubleVector d(n);
    for (std::int64_t p = 1; p <= n; ++p) {
        a(p, p) = 2.0;
        if (p < n) a(p, p + 1) = -1.0;
    }
    ms::Jacobi(a, n, n, d, v, 0);
    ms::Eigsrt(d, v, n, n);
    const double pi = 3.141592653589793;
    for (std::int64_t k = 1; k <= n; ++k) {
        // The second-difference matrix has eigenvalues 2 - 2 cos(k pi / (n + 1)).
        EXPECT_NEAR(d(k), 2.0 - 2.0 * std::cos((n + 1 - k) * pi / (n + 1)), 1e-12);
    }
}

// A NaN is not equal to zero, so the solver cannot find the matrix finished. It must still return,
// without an exception, and leave the NaN visible in a.
TEST(Jacobi, NotANumberRunsAllSweepsAndReturns) {
    Decomposition r =
        Solve({{1, std::numeric_limits<double>::quiet_NaN(), 0}, {0, 2, 1}, {0, 1, 3}}, true);
    EXPECT_TRUE(std::isnan(r.a(1, 2)));
}

// Residuals over many random symmetric matrices: every eigenpair solves
// A v = lambda v, the eigenvectors are orthonormal and the eigenvalues sorted.
TEST(Jacobi, RandomSymmetricMatricesDecomposeAccurately) {
    // The fixed seed repeats the same matrices on each run, but the standard leaves the
    // distribution's method open, so another standard library may draw other entries.
    std::mt19937_64 rng(20261210);
    std::uniform_real_distribution<double> entry(-10.0, 10.0);
    const double eps = std::numeric_limits<double>::epsilon();
    for (int trial = 0; trial < 4000; ++trial) {
        // Every fourth trial has order 2 and the others order 3, making 1000 and 3000 matrices.
        const std::int64_t n = trial % 4 == 0 ? 2 : 3;
        Rows rows(n, std::vector<double>(n));
        for (std::int64_t p = 0; p < n; ++p) {
            for (std::int64_t q = p; q < n; ++q) rows[p][q] = rows[q][p] = entry(rng);
        }
        double norm = 0.0;
        for (const auto& row : rows) {
            for (double x : row) norm += x * x;
        }
        // The root of the sum of squares measures the matrix's size, so the permitted residual
        // grows with its entries: a norm of 10 allows 8 * eps * 10, about 1.8e-14.
        norm = std::sqrt(norm);

        Decomposition r = Solve(rows, true);
        for (std::int64_t k = 1; k <= n; ++k) {
            if (k > 1) {
                // An ASSERT ends the whole test at the first bad trial instead of reporting
                // thousands.
                ASSERT_GE(r.d(k - 1), r.d(k)) << "trial " << trial;
            }
            for (std::int64_t i = 1; i <= n; ++i) {
                double av = 0.0;
                // Uses the untouched rows, because r.a no longer holds the input.
                for (std::int64_t j = 1; j <= n; ++j) av += rows[i - 1][j - 1] * r.v(j, k);
                ASSERT_LE(std::fabs(av - r.d(k) * r.v(i, k)), 8 * eps * norm) << "trial " << trial;
            }
            for (std::int64_t l = 1; l <= n; ++l) {
                double dot = 0.0;
                for (std::int64_t j = 1; j <= n; ++j) dot += r.v(j, k) * r.v(j, l);
                // Column k with itself must give 1 and with another column 0. The vectors have
                // unit length, so the limit does not depend on the matrix's norm.
                ASSERT_LE(std::fabs(dot - (k == l ? 1.0 : 0.0)), 8 * eps) << "trial " << trial;
            }
        }
    }
}
