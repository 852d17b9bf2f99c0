// Shaders addressed by name. The game's GLSL 330 sources are registered in the module that owns them
// (shader_register); drawing uses the current shader until shader_reset. What a source can use:
//   vertex inputs   in vec3 in_Position; in vec2 in_TextureCoord; in vec4 in_Colour;
//   matrices        uniform mat4 u_MatrixWVP, u_MatrixWorld, u_MatrixView, u_MatrixProjection;
//   base texture    uniform sampler2D u_BaseTexture;  (the sprite, surface or primitive texture)
//   the default vertex stage writes  out vec2 v_TexCoord; out vec4 v_Colour; out vec3 v_WorldPos;
// Other samplers get the texture stages 1, 2, ... in the order they are declared. A source without a
// #version line gets "#version 330 core".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/gfx/draw.h"

namespace rt {

// Registers (or replaces) a shader under its name and returns its index. An empty vertex source takes
// the default vertex stage.
int shader_register(const std::string& name, std::string_view vertex_src, std::string_view fragment_src);
int shader_find(const std::string& name);  // -1 when unknown
// Declares that the shader discards every fragment whose base texel has alpha 0, so a sprite drawn with
// it may leave out the clear parts of its picture; kept until the shader is registered again.
void shader_set_discards_clear(int shader);
// Declares that wherever the shader writes, it writes the base texel times the vertex colour, as the
// default shader does, so an opaque picture drawn with it at full alpha may be drawn unblended.
void shader_set_texel_times_colour(int shader);
int shader_count();
const std::string& shader_get_name(int shader);
// Whether the shader compiles and links on this GPU (true without a GPU when it is registered).
bool shader_is_compiled(int shader);

void shader_set(int shader);  // -1 or an unknown index: the default shader
void shader_reset();
int shader_current();  // -1 for the default shader

// A uniform of a shader by name; -1 when the shader declares none of that name.
int shader_get_uniform(int shader, std::string_view name);
// 1 to 4 floats (float, vec2, vec3, vec4); values stay with the shader until changed.
void shader_set_uniform_f(int uniform, double a);
void shader_set_uniform_f(int uniform, double a, double b);
void shader_set_uniform_f(int uniform, double a, double b, double c);
void shader_set_uniform_f(int uniform, double a, double b, double c, double d);
// An array of floats (float[N], vec2[N]... in declaration order).
void shader_set_uniform_f_array(int uniform, const std::vector<double>& values);
void shader_set_uniform_i(int uniform, int a);
// The texture stage of a sampler of a shader; -1 when it declares no sampler of that name.
int shader_get_sampler_index(int shader, std::string_view name);
// Binds a texture to a stage (0 is the base texture of the next draw).
void texture_set_stage(int stage, Texture tex);

// Textures: a frame of a sprite (its own texture, so it repeats), or a surface's picture.
Texture sprite_get_texture(int sprite, double frame);
Texture surface_get_texture(int surf);
int texture_get_width(Texture tex);  // in pixels; 0 when it does not exist
int texture_get_height(Texture tex);
bool texture_exists(Texture tex);

}  // namespace rt
