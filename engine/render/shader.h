#pragma once
// The shaders' global values, as data: every material's shader may read a
// global by name, and scene components publish them each frame (the camera's
// forward direction, positions for a decal). A window host hands them to
// its shaders; tests read them back. Reset with the engine's state.
//
//   Shader::SetGlobalVector("_CameraForward", Vector4(camera->forward(), 0));
//   Shader::GetGlobalVector("_CameraForward");
//
// One table, keyed by name, each entry holding the kind it was last set as:
// a read of another kind, or of a name never set, answers the neutral value
// (0, zero vector, identity-free zero matrix, empty array, null texture).

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/matrix4x4.h"
#include "engine/math/vector4.h"

namespace engine {

class Texture2D;

class Shader {
public:
    Shader() = delete;

    static void SetGlobalFloat(std::string_view name, float value);
    static void SetGlobalInt(std::string_view name, int value);
    static void SetGlobalVector(std::string_view name, Vector4 value);
    static void SetGlobalMatrix(std::string_view name, const Matrix4x4& value);
    static void SetGlobalVectorArray(std::string_view name, std::span<const Vector4> values);
    static void SetGlobalMatrixArray(std::string_view name, std::span<const Matrix4x4> values);
    static void SetGlobalTexture(std::string_view name, Texture2D* texture);

    static float GetGlobalFloat(std::string_view name);
    static int GetGlobalInt(std::string_view name);
    static Vector4 GetGlobalVector(std::string_view name);
    static Matrix4x4 GetGlobalMatrix(std::string_view name);
    static std::vector<Vector4> GetGlobalVectorArray(std::string_view name);
    static std::vector<Matrix4x4> GetGlobalMatrixArray(std::string_view name);
    static Texture2D* GetGlobalTexture(std::string_view name);

    static bool HasGlobal(std::string_view name);
    // How many times the global was set since the reset: a feeder that must
    // write every frame can be checked without comparing values.
    static int GlobalWriteCount(std::string_view name);

    static void ResetGlobals();

    // A property name's id, for per-renderer property blocks: a hash of the
    // name, the same for the same name whenever it is asked (an engine reset
    // does not change it), so a class may keep it in a static.
    static int PropertyToID(std::string_view name);
};

} // namespace engine
