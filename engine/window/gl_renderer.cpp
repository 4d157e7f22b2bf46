/*
 * Draws a Frame into an off-screen framebuffer, from which the pixels can be read back or copied
 * to the window. Two shader programs do the work: a lit one for meshes and tubes, and a flat one
 * for lines, particles, the tint, UI rectangles and text. Draw sizes the target, draws the base
 * view, tints it, draws the overlays over a fresh depth buffer and finishes with the UI. Blend
 * mode, depth test and current program are shared GL state, so the order of these steps matters.
 * All of it, the destructor included, needs the GL context to be current.
 */
#include "engine/window/gl_renderer.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <map>
#include <string>
#include <utility>

#include "engine/core/diagnostics/debug.h"
#include "engine/window/primitive_meshes.h"
#include "engine/window/text_raster.h"

namespace engine {

namespace {

// The inverse transpose keeps normals perpendicular to their surface when the model is scaled
// unevenly, as the pieces of a filled solid are.
constexpr const char* kSolidVertex = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
uniform mat4 model;
uniform mat4 viewProjection;
out vec3 worldNormal;
void main() {
    worldNormal = mat3(transpose(inverse(model))) * normal;
    gl_Position = viewProjection * model * vec4(position, 1.0);
})";

// Light adds to the ambient term and scales the colour; alpha passes through to blending.
constexpr const char* kSolidFragment = R"(#version 330 core
in vec3 worldNormal;
uniform vec4 color;
uniform vec3 lightDirection;
uniform vec3 lightColor;
uniform vec3 ambient;
out vec4 fragment;
void main() {
    vec3 n = normalize(worldNormal);
    // Both faces lit alike: planes and quads are seen from either side.
    float lit = abs(dot(n, -lightDirection));
    fragment = vec4(color.rgb * (ambient + lightColor * lit), color.a);
})";

// Has no model matrix: positions arrive in world space for lines and in pixels for everything
// else.
constexpr const char* kFlatVertex = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 vertexColor;
layout(location = 2) in vec2 uv;
uniform mat4 viewProjection;
out vec4 tint;
out vec2 texCoord;
void main() {
    tint = vertexColor;
    texCoord = uv;
    gl_Position = viewProjection * vec4(position, 1.0);
})";

// Takes just the alpha of the glyph texture, so the text colour comes from the vertices. The
// sampler is never set and so reads texture unit 0, the unit DrawText binds to.
constexpr const char* kFlatFragment = R"(#version 330 core
in vec4 tint;
in vec2 texCoord;
uniform sampler2D glyphs;
uniform bool textured;
out vec4 fragment;
void main() {
    fragment = textured ? vec4(tint.rgb, tint.a * texture(glyphs, texCoord).a) : tint;
})";

// Returns the shader even when compiling failed. The error is logged here, and the link that
// follows fails in turn, which is how Link's caller learns of it.
GLuint Compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        Debug::LogError(std::string("Renderer: shader does not compile: ") + log);
    }
    return shader;
}

GLuint Link(const char* vertex, const char* fragment) {
    const GLuint program = glCreateProgram();
    const GLuint vs = Compile(GL_VERTEX_SHADER, vertex);
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment);
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Shaders attached to a program are merely marked by this and go away with the program, so
    // nobody has to keep their names.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        Debug::LogError("Renderer: shader program does not link");
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

// Column-major product: the result applies b first, then a.
Mat4 Multiply(const Mat4& a, const Mat4& b) {
    Mat4 out{};
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) sum += a[k * 4 + r] * b[c * 4 + k];
            out[c * 4 + r] = sum;
        }
    return out;
}

// Maps pixels with the origin at the bottom left to clip space. With a width of 1280, x = 0 goes
// to -1, 640 to 0 and 1280 to +1.
Mat4 PixelProjection(int width, int height) {
    Mat4 m{};
    m[0] = 2.0f / static_cast<float>(width);
    m[5] = 2.0f / static_cast<float>(height);
    m[10] = -1.0f;
    m[12] = -1.0f;
    m[13] = -1.0f;
    m[15] = 1.0f;
    return m;
}

// x, y, z, r, g, b, a, u, v
void FlatVertex(std::vector<float>& out, Vector3 p, const Color& c, float u = 0.0f, float v = 0.0f) {
    out.insert(out.end(), {p.x, p.y, p.z, c.r, c.g, c.b, c.a, u, v});
}

// Two triangles, six vertices. v is 1 along the bottom edge and 0 along the top, because the first
// row of an uploaded bitmap lies at v = 0 and has to appear at the top.
void FlatRect(std::vector<float>& out, float x, float y, float w, float h, const Color& c) {
    FlatVertex(out, {x, y, 0}, c, 0, 1), FlatVertex(out, {x + w, y, 0}, c, 1, 1), FlatVertex(out, {x + w, y + h, 0}, c, 1, 0);
    FlatVertex(out, {x, y, 0}, c, 0, 1), FlatVertex(out, {x + w, y + h, 0}, c, 1, 0), FlatVertex(out, {x, y + h, 0}, c, 0, 0);
}

} // namespace

// Holds the GL names and the buffers reused between draws. Names start at 0, which GL's delete
// calls ignore, so a half-built state can still be destroyed.
struct GlRenderer::State {
    bool ok = false;
    GLuint solidProgram = 0;
    GLuint flatProgram = 0;
    // The three mesh arrays are indexed by the value of PrimitiveMesh, so their size must match
    // that enum; meshCount is in vertices.
    GLuint meshVao[6] = {};
    GLuint meshVbo[6] = {};
    GLsizei meshCount[6] = {};
    GLuint streamVao = 0, streamVbo = 0; // solids made per frame (tubes)
    GLuint flatVao = 0, flatVbo = 0;
    GLuint glyphTexture = 0;
    // framebuffer stays 0 until the first Draw, and reading or presenting before then relies on
    // that.
    GLuint framebuffer = 0, colorBuffer = 0, depthBuffer = 0;
    int width = 0, height = 0;
    TextRaster text;
    // Vertex scratch space shared by the drawing steps. Each fill must be uploaded before the next
    // step clears it.
    std::vector<float> scratch;

    explicit State(std::vector<std::string> textFallbacks) : text(std::move(textFallbacks)) {}

    void Target(int w, int h) {
        // With an unchanged size this returns without binding anything, so Draw binds the
        // framebuffer itself.
        if (w == width && h == height && framebuffer != 0) return;
        if (framebuffer == 0) {
            glGenFramebuffers(1, &framebuffer);
            glGenRenderbuffers(1, &colorBuffer);
            glGenRenderbuffers(1, &depthBuffer);
        }
        width = w;
        height = h;
        // The names are created once; a new size just replaces the storage behind them.
        glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, w, h);
        glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer);
    }

    void SolidUniforms(const Frame& frame, const Mat4& viewProjection) {
        // Uniform calls write to the program in use, so this must come before them.
        glUseProgram(solidProgram);
        glUniformMatrix4fv(glGetUniformLocation(solidProgram, "viewProjection"), 1, GL_FALSE, viewProjection.data());
        const Vector3 d = frame.lightDirection;
        glUniform3f(glGetUniformLocation(solidProgram, "lightDirection"), d.x, d.y, d.z);
        glUniform3f(glGetUniformLocation(solidProgram, "lightColor"), frame.lightColor.r, frame.lightColor.g,
                    frame.lightColor.b);
        glUniform3f(glGetUniformLocation(solidProgram, "ambient"), frame.ambient.r, frame.ambient.g, frame.ambient.b);
    }

    // Expects solidProgram to be in use, as SolidUniforms leaves it. DrawFlat switches programs,
    // so within a view the solids and tubes have to be drawn before the lines.
    void DrawSolid(GLuint vao, GLsizei count, const Mat4& model, const Color& color) {
        glUniformMatrix4fv(glGetUniformLocation(solidProgram, "model"), 1, GL_FALSE, model.data());
        glUniform4f(glGetUniformLocation(solidProgram, "color"), color.r, color.g, color.b, color.a);
        glBindVertexArray(vao);
        glDrawArrays(GL_TRIANGLES, 0, count);
    }

    void DrawFlat(const std::vector<float>& vertices, GLenum mode, const Mat4& viewProjection, bool textured) {
        if (vertices.empty()) return;
        glUseProgram(flatProgram);
        glUniformMatrix4fv(glGetUniformLocation(flatProgram, "viewProjection"), 1, GL_FALSE, viewProjection.data());
        glUniform1i(glGetUniformLocation(flatProgram, "textured"), textured ? 1 : 0);
        glBindVertexArray(flatVao);
        glBindBuffer(GL_ARRAY_BUFFER, flatVbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(),
                     GL_STREAM_DRAW);
        // Nine floats make one vertex, as FlatVertex writes them.
        glDrawArrays(mode, 0, static_cast<GLsizei>(vertices.size() / 9));
    }

    void DrawView(const Frame& frame, const FrameView& view) {
        // The previous view ends with the depth test off, so it is turned on again here.
        glEnable(GL_DEPTH_TEST);
        const Mat4 viewProjection = Multiply(view.projection, view.view);
        SolidUniforms(frame, viewProjection);
        for (const FrameSolid& solid : view.solids) {
            const int i = static_cast<int>(solid.mesh);
            DrawSolid(meshVao[i], meshCount[i], solid.model, solid.color);
        }
        // Tube points are already in world space, so their model matrix changes nothing.
        static constexpr Mat4 kIdentity{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
        for (const FrameTube& tube : view.tubes) {
            scratch.clear();
            AppendTube(tube.points, tube.radius, scratch);
            glBindBuffer(GL_ARRAY_BUFFER, streamVbo);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(scratch.size() * sizeof(float)), scratch.data(),
                         GL_STREAM_DRAW);
            // Solid vertices are six floats: position, then normal. Each tube is drawn before the
            // next overwrites the buffer.
            DrawSolid(streamVao, static_cast<GLsizei>(scratch.size() / 6), kIdentity, tube.color);
        }
        scratch.clear();
        for (const FrameLine& line : view.lines) {
            // The colour blends by point index, not by length: three points get 0, 0.5 and 1
            // however far apart they lie.
            const float last = static_cast<float>(line.points.size() - 1);
            for (size_t i = 0; i + 1 < line.points.size(); ++i) {
                // GL_LINES takes separate pairs, so inner points are sent twice.
                for (size_t k : {i, i + 1}) {
                    const float t = static_cast<float>(k) / last;
                    const Color c = line.startColor + (line.endColor - line.startColor) * t;
                    FlatVertex(scratch, line.points[k], c);
                }
            }
        }
        DrawFlat(scratch, GL_LINES, viewProjection, false);
        // Particles as small squares facing the screen: effects, not solids.
        glDisable(GL_DEPTH_TEST);
        scratch.clear();
        for (const FramePoint& p : view.points) {
            const Vector3 c = ProjectToPixels(frame, view, p.position);
            // Drops points at or behind the camera; written as a negation so that a NaN depth is
            // dropped as well.
            if (!(c.z > 0.0f)) continue;
            // The squares are eight pixels wide at any distance.
            const float half = 4.0f;
            FlatRect(scratch, c.x - half, c.y - half, 2 * half, 2 * half, p.color);
        }
        DrawFlat(scratch, GL_TRIANGLES, PixelProjection(frame.width, frame.height), false);
    }

    // Multiplies every pixel drawn so far by the frame's tint.
    void Tint(const Frame& frame) {
        glDisable(GL_DEPTH_TEST);
        // The result becomes source times destination: a tint of 0.5 over 0.8 gives 0.4. The
        // rectangle's alpha of 1 leaves the stored alpha as it was.
        glBlendFunc(GL_DST_COLOR, GL_ZERO);
        const Color c = frame.postTint;
        scratch.clear();
        FlatRect(scratch, 0, 0, static_cast<float>(frame.width), static_cast<float>(frame.height), {c.r, c.g, c.b, 1.0f});
        DrawFlat(scratch, GL_TRIANGLES, PixelProjection(frame.width, frame.height), false);
        // Back to normal blending, which the overlays and the UI drawn afterwards rely on.
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }

    void DrawText(const FrameUi& item, const Mat4& pixels) {
        TextBitmap bitmap;
        // Rounds to the nearest whole size, so 17.6 becomes 18. A text that can't be rendered is
        // left out.
        if (!text.Render(item.text, static_cast<int>(item.fontSize + 0.5f), bitmap)) return;
        glBindTexture(GL_TEXTURE_2D, glyphTexture);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        // One texture serves all texts: it is refilled for each item and drawn before the next.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     bitmap.rgba.data());
        const float w = static_cast<float>(bitmap.width);
        const float h = static_cast<float>(bitmap.height);
        scratch.clear();
        // Centres the bitmap at its own size. One wider than its rectangle sticks out equally on
        // both sides: 140 pixels in a width of 100 start 20 to the left.
        FlatRect(scratch, item.x + (item.width - w) * 0.5f, item.y + (item.height - h) * 0.5f, w, h, item.color);
        DrawFlat(scratch, GL_TRIANGLES, pixels, true);
    }
};

GlRenderer::GlRenderer(std::vector<std::string> textFallbacks)
    : state_(std::make_unique<State>(std::move(textFallbacks))) {
    State& s = *state_;
    s.solidProgram = Link(kSolidVertex, kSolidFragment);
    s.flatProgram = Link(kFlatVertex, kFlatFragment);
    s.ok = s.solidProgram != 0 && s.flatProgram != 0;
    // Without both programs no buffers are made, and Draw returns at once from then on.
    if (!s.ok) return;
    // Records the layout in the vertex array bound at the time, reading from the array buffer
    // bound at the time, so both must be bound before the call.
    auto solidLayout = [] {
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), reinterpret_cast<void*>(3 * sizeof(float)));
    };
    glGenVertexArrays(6, s.meshVao);
    glGenBuffers(6, s.meshVbo);
    for (int i = 0; i < 6; ++i) {
        const std::vector<float> v = PrimitiveTriangles(static_cast<PrimitiveMesh>(i));
        glBindVertexArray(s.meshVao[i]);
        glBindBuffer(GL_ARRAY_BUFFER, s.meshVbo[i]);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * sizeof(float)), v.data(), GL_STATIC_DRAW);
        solidLayout();
        s.meshCount[i] = static_cast<GLsizei>(v.size() / 6);
    }
    glGenVertexArrays(1, &s.streamVao);
    glGenBuffers(1, &s.streamVbo);
    glBindVertexArray(s.streamVao);
    glBindBuffer(GL_ARRAY_BUFFER, s.streamVbo);
    // The buffer is still empty, but the layout refers to its name, so later uploads to streamVbo
    // need no new setup.
    solidLayout();
    glGenVertexArrays(1, &s.flatVao);
    glGenBuffers(1, &s.flatVbo);
    glBindVertexArray(s.flatVao);
    glBindBuffer(GL_ARRAY_BUFFER, s.flatVbo);
    const GLsizei stride = 9 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(7 * sizeof(float)));
    glGenTextures(1, &s.glyphTexture);
    glBindTexture(GL_TEXTURE_2D, s.glyphTexture);
    // The default minifying filter expects mipmaps. None are uploaded, so without this line the
    // texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Clamping keeps the filter from blending in the opposite edge of the bitmap.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GlRenderer::~GlRenderer() {
    State& s = *state_;
    glDeleteVertexArrays(6, s.meshVao);
    glDeleteBuffers(6, s.meshVbo);
    glDeleteVertexArrays(1, &s.streamVao);
    glDeleteBuffers(1, &s.streamVbo);
    glDeleteVertexArrays(1, &s.flatVao);
    glDeleteBuffers(1, &s.flatVbo);
    glDeleteTextures(1, &s.glyphTexture);
    // The three target objects are created together, so one check covers them.
    if (s.framebuffer != 0) {
        glDeleteFramebuffers(1, &s.framebuffer);
        glDeleteRenderbuffers(1, &s.colorBuffer);
        glDeleteRenderbuffers(1, &s.depthBuffer);
    }
    glDeleteProgram(s.solidProgram);
    glDeleteProgram(s.flatProgram);
}

bool GlRenderer::ok() const { return state_->ok; }

void GlRenderer::Draw(const Frame& frame) {
    State& s = *state_;
    // A frame of unusable size is ignored and the last picture stays available.
    if (!s.ok || frame.width < 1 || frame.height < 1) return;
    s.Target(frame.width, frame.height);
    // Needed on every call, since Present leaves the window's framebuffer bound.
    glBindFramebuffer(GL_FRAMEBUFFER, s.framebuffer);
    glViewport(0, 0, frame.width, frame.height);
    glClearColor(frame.background.r, frame.background.g, frame.background.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

    // The frame goes in twice: for the light and size, and as the base view.
    s.DrawView(frame, frame);
    // Post-processing covers the base camera's picture only: the overlays
    // drawn next keep their own colours.
    if (!(frame.postTint == Color::White())) s.Tint(frame);
    for (const FrameView& overlay : frame.overlays) {
        // Clears depth alone: an overlay covers the picture so far whatever its distance, yet
        // still sorts its own objects.
        glClear(GL_DEPTH_BUFFER_BIT);
        s.DrawView(frame, overlay);
    }

    glDisable(GL_DEPTH_TEST);
    const Mat4 pixels = PixelProjection(frame.width, frame.height);
    // The canvas on top, in pixels.
    for (const FrameUi& item : frame.ui) {
        if (item.isText) {
            s.DrawText(item, pixels);
            continue;
        }
        s.scratch.clear();
        FlatRect(s.scratch, item.x, item.y, item.width, item.height, item.color);
        s.DrawFlat(s.scratch, GL_TRIANGLES, pixels, false);
    }
    // Waits until GL has carried out all the commands of this frame.
    glFinish();
}

void GlRenderer::ReadPixels(std::vector<std::uint8_t>& rgba) const {
    const State& s = *state_;
    // Before the first Draw the size is 0 by 0, so the result is empty.
    rgba.assign(static_cast<size_t>(s.width) * static_cast<size_t>(s.height) * 4, 0);
    if (s.framebuffer == 0) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, s.framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    std::vector<std::uint8_t> bottomUp(rgba.size());
    glReadPixels(0, 0, s.width, s.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    const size_t row = static_cast<size_t>(s.width) * 4;
    // GL hands over the bottom row first, so the rows are reversed: with a height of 3, output row
    // 0 comes from row 2.
    for (int y = 0; y < s.height; ++y)
        std::copy_n(bottomUp.data() + static_cast<size_t>(s.height - 1 - y) * row, row, rgba.data() + static_cast<size_t>(y) * row);
}

void GlRenderer::Present(int windowWidth, int windowHeight) const {
    const State& s = *state_;
    if (s.framebuffer == 0) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, s.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Stretches the picture over the whole window, so differing proportions distort it. Both
    // framebuffers start at the bottom left, so no flip is needed.
    glBlitFramebuffer(0, 0, s.width, s.height, 0, 0, windowWidth, windowHeight, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

} // namespace engine
