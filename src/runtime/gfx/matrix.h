// Matrices of 16 numbers: a point p becomes (m0 px + m4 py + m8 pz + m12, m1 px + m5 py + m9 pz + m13,
// m2 px + m6 py + m10 pz + m14). A view keeps its sideways axis in 0, 4, 8, its vertical axis in 1, 5, 9
// and its forward axis in 2, 6, 10 (forward distances are positive). The runtime's projections show the
// view's vertical axis downward on the screen, so a look-at with up (0, 0, -1) shows +z upward and a 2D
// camera with up (0, 1, 0) shows y growing downward.
#pragma once

#include <array>

namespace rt {

using Matrix = std::array<double, 16>;

enum MatrixKind : int { matrix_view = 0, matrix_projection = 1, matrix_world = 2 };

Matrix matrix_identity();
// The view from (xfrom, yfrom, zfrom) toward (xto, yto, zto) with the given up vector.
Matrix matrix_build_lookat(double xfrom, double yfrom, double zfrom, double xto, double yto, double zto,
                           double xup, double yup, double zup);
// Perspective with a vertical field of view in degrees; a negative aspect mirrors the picture sideways.
Matrix matrix_build_projection_perspective_fov(double fov_y, double aspect, double znear, double zfar);
// Orthographic over a w x h window centred on the view's axis.
Matrix matrix_build_projection_ortho(double w, double h, double znear, double zfar);
// Scale, then turns about the x, y and z axes in that order, then the translation. Angles in degrees;
// a turn about z goes the way image_angle turns on a y-down screen ((1, 0, 0) toward (0, -1, 0)), about
// x takes +y toward -z, about y takes +z toward -x.
Matrix matrix_build(double x, double y, double z, double xrot, double yrot, double zrot, double xscale,
                    double yscale, double zscale);
// The transform that applies a first, then b.
Matrix matrix_multiply(const Matrix& a, const Matrix& b);
// Transforms a point (w = 1) or a direction (w = 0).
std::array<double, 3> matrix_transform_vertex(const Matrix& m, double x, double y, double z, double w = 1);

// The matrices of drawing: set one, read the one in use.
void matrix_set(int kind, const Matrix& m);
Matrix matrix_get(int kind);

}  // namespace rt
