/*
 * Holds the shader globals in one table shared by the whole program. The setters wrap their value
 * in a variant and pass through Set, the getters ask Get for one exact kind, and neither converts
 * between kinds.
 */
#include "engine/render/shader.h"

#include <functional>
#include <variant>

#include "engine/core/objects/object.h"
#include "engine/core/containers/ordered_map.h"
#include "engine/render/texture2d.h"

namespace engine {

namespace {

using GlobalValue = std::variant<std::monostate, float, int, Vector4, Matrix4x4, std::vector<Vector4>, std::vector<Matrix4x4>,
                                 Ref<Texture2D>>;

struct Global {
    GlobalValue value;
    int writes = 0;
};

// Built on first use, so it is ready however early a global is set.
OrderedMap<std::string, Global>& Table() {
    static OrderedMap<std::string, Global> table;
    return table;
}

// Setting a name again replaces both value and kind, but the write count goes on: a float then an
// int under one name counts 2.
void Set(std::string_view name, GlobalValue value) {
    Global& global = Table()[std::string(name)];
    global.value = std::move(value);
    ++global.writes;
}

template <class T>
T Get(std::string_view name) {
    // Find adds no entry, so reading an unknown name leaves HasGlobal false. An int 3 read as a
    // float gives 0, not 3.
    const Global* global = Table().Find(std::string(name));
    if (global == nullptr) return T{};
    if (const T* value = std::get_if<T>(&global->value)) return *value;
    return T{};
}

} // namespace

void Shader::SetGlobalFloat(std::string_view name, float value) { Set(name, value); }
void Shader::SetGlobalInt(std::string_view name, int value) { Set(name, value); }
void Shader::SetGlobalVector(std::string_view name, Vector4 value) { Set(name, value); }
void Shader::SetGlobalMatrix(std::string_view name, const Matrix4x4& value) { Set(name, value); }
void Shader::SetGlobalVectorArray(std::string_view name, std::span<const Vector4> values) {
    // Copied, since a span does not keep the caller's memory alive.
    Set(name, std::vector<Vector4>(values.begin(), values.end()));
}
void Shader::SetGlobalMatrixArray(std::string_view name, std::span<const Matrix4x4> values) {
    Set(name, std::vector<Matrix4x4>(values.begin(), values.end()));
}
void Shader::SetGlobalTexture(std::string_view name, Texture2D* texture) { Set(name, Ref<Texture2D>(texture)); }

float Shader::GetGlobalFloat(std::string_view name) { return Get<float>(name); }
int Shader::GetGlobalInt(std::string_view name) { return Get<int>(name); }
Vector4 Shader::GetGlobalVector(std::string_view name) { return Get<Vector4>(name); }
Matrix4x4 Shader::GetGlobalMatrix(std::string_view name) { return Get<Matrix4x4>(name); }
std::vector<Vector4> Shader::GetGlobalVectorArray(std::string_view name) { return Get<std::vector<Vector4>>(name); }
std::vector<Matrix4x4> Shader::GetGlobalMatrixArray(std::string_view name) {
    return Get<std::vector<Matrix4x4>>(name);
}
Texture2D* Shader::GetGlobalTexture(std::string_view name) { return Get<Ref<Texture2D>>(name).get(); }

// True even for a texture set to null, as the entry itself exists.
bool Shader::HasGlobal(std::string_view name) { return Table().Find(std::string(name)) != nullptr; }

int Shader::GlobalWriteCount(std::string_view name) {
    const Global* global = Table().Find(std::string(name));
    return global == nullptr ? 0 : global->writes;
}

void Shader::ResetGlobals() { Table().Clear(); }

// The cast may drop bits or give a negative id, and the standard promises equal hashes only within
// one run, so an id should not be saved.
int Shader::PropertyToID(std::string_view name) { return static_cast<int>(std::hash<std::string_view>{}(name)); }

} // namespace engine
