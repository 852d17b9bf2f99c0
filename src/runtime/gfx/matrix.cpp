// Matrix builders in the runtime's 16-number layout (column by column: the translation is 12, 13, 14).
#include "runtime/gfx/matrix.h"

#include <cmath>

namespace rt {

namespace {

// Builds view, projection and world matrices from plain numbers and multiplies and applies them,
// with no shared state. The look-at builder derives three perpendicular unit axes from the small
// vector helpers below. The world builder chains single-purpose matrices through matrix_multiply,
// whose left factor acts first, so the order of its arguments is the order of the transforms.
constexpr double kDeg = 3.14159265358979323846 / 180.0;

struct V3 {
  double x, y, z;
};
V3 sub(V3 a, V3 b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z};
}
V3 cross(V3 a, V3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double dot(V3 a, V3 b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}
// A zero vector stays zero instead of dividing by zero; the look-at builder tests for that result
// to detect degenerate input.
V3 normalise(V3 a) {
  double l = std::sqrt(dot(a, a));
  return l > 0 ? V3{a.x / l, a.y / l, a.z / l} : V3{0, 0, 0};
}

}  // namespace

Matrix matrix_identity() {
  return Matrix{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
}

Matrix matrix_build_lookat(double xfrom, double yfrom, double zfrom, double xto, double yto, double zto,
                           double xup, double yup, double zup) {
  V3 eye{xfrom, yfrom, zfrom};
  V3 f = normalise(sub(V3{xto, yto, zto}, eye));
  // Eye and target coincide, so there is no direction to take; looking along +z keeps the axes
  // valid.
  if (dot(f, f) == 0) f = {0, 0, 1};
  V3 s = normalise(cross(V3{xup, yup, zup}, f));
  if (dot(s, s) == 0) {
    // The up vector runs along the view: any sideways axis will do.
    s = normalise(cross(std::fabs(f.z) < 0.9 ? V3{0, 0, 1} : V3{0, 1, 0}, f));
  }
  // Needs no normalising: f and s are already perpendicular unit vectors.
  V3 u = cross(f, s);
  return Matrix{s.x, u.x, f.x, 0, s.y,          u.y,          f.y,          0,
                s.z, u.z, f.z, 0, -dot(s, eye), -dot(u, eye), -dot(f, eye), 1};
}

Matrix matrix_build_projection_perspective_fov(double fov_y, double aspect, double znear, double zfar) {
  double f = 1.0 / std::tan(fov_y * kDeg / 2);
  if (aspect == 0) aspect = 1;
  double depth = zfar - znear;
  if (depth == 0) depth = 1;
  Matrix m{};
  m[0] = f / aspect;
  m[5] = -f;
  m[10] = (zfar + znear) / depth;
  // Copies the view depth into w, so the later divide maps znear to -1 and zfar to 1. With 1 and
  // 3, m[10] is 2 and m[14] is -3: depth 3 gives (6 - 3) / 3 = 1.
  m[11] = 1;
  m[14] = -2 * zfar * znear / depth;
  return m;
}

Matrix matrix_build_projection_ortho(double w, double h, double znear, double zfar) {
  double depth = zfar - znear;
  if (depth == 0) depth = 1;
  Matrix m{};
  m[0] = w != 0 ? 2 / w : 1;
  m[5] = h != 0 ? -2 / h : -1;
  m[10] = 2 / depth;
  m[14] = -(zfar + znear) / depth;
  m[15] = 1;
  return m;
}

Matrix matrix_multiply(const Matrix& a, const Matrix& b) {
  Matrix r{};
  for (int col = 0; col < 4; ++col)
    for (int row = 0; row < 4; ++row) {
      double v = 0;
      for (int k = 0; k < 4; ++k) v += b[k * 4 + row] * a[col * 4 + k];
      r[col * 4 + row] = v;
    }
  return r;
}

Matrix matrix_build(double x, double y, double z, double xrot, double yrot, double zrot, double xscale,
                    double yscale, double zscale) {
  Matrix s = matrix_identity();
  s[0] = xscale;
  s[5] = yscale;
  s[10] = zscale;
  double cx = std::cos(xrot * kDeg), sx = std::sin(xrot * kDeg);
  double cy = std::cos(yrot * kDeg), sy = std::sin(yrot * kDeg);
  double cz = std::cos(zrot * kDeg), sz = std::sin(zrot * kDeg);
  Matrix rx = matrix_identity();
  rx[5] = cx, rx[6] = -sx, rx[9] = sx, rx[10] = cx;
  Matrix ry = matrix_identity();
  ry[0] = cy, ry[2] = sy, ry[8] = -sy, ry[10] = cy;
  Matrix rz = matrix_identity();
  rz[0] = cz, rz[1] = -sz, rz[4] = sz, rz[5] = cz;
  Matrix m = matrix_multiply(matrix_multiply(matrix_multiply(s, rx), ry), rz);
  // Added after the scale and turns, so the position itself is neither scaled nor turned.
  m[12] += x;
  m[13] += y;
  m[14] += z;
  return m;
}

// The fourth component is not computed, so a projected point comes back without its perspective
// divide.
std::array<double, 3> matrix_transform_vertex(const Matrix& m, double x, double y, double z, double w) {
  return {m[0] * x + m[4] * y + m[8] * z + m[12] * w, m[1] * x + m[5] * y + m[9] * z + m[13] * w,
          m[2] * x + m[6] * y + m[10] * z + m[14] * w};
}

}  // namespace rt
