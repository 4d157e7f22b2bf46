/*
 * Ranks candidates by how few letters separate them from a name, for use in error texts.
 * NearestNames lowers both sides, scores each candidate with EditDistance, drops the far ones and
 * returns the rest closest first in their own spelling; NearestSuffix turns that list into text.
 */
#include "engine/core/types/nearest_names.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace engine {
namespace {

// tolower is undefined for a negative char, hence the cast; bytes are lowered one by one.
std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Keeps one row of the Levenshtein table: after pass i, row[j] is the distance from a's first i
// letters to b's first j.
size_t EditDistance(const std::string& a, const std::string& b) {
    std::vector<size_t> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        size_t diagonal = row[0];
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            // Saved before the overwrite, as the next column needs it as its diagonal.
            const size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

} // namespace

std::vector<std::string> NearestNames(std::string_view name, const std::vector<std::string>& candidates, size_t count) {
    const std::string wanted = Lower(name);
    // 8 letters allow 3 edits, 12 allow 4.
    const size_t limit = std::max<size_t>(3, wanted.size() / 3);
    std::vector<std::pair<size_t, std::string>> scored;
    for (const std::string& candidate : candidates) {
        const std::string lowered = Lower(candidate);
        size_t distance = EditDistance(wanted, lowered);
        // "Active" is 14 edits from "SetActiveRecursively" but counts as 3. An empty name would be
        // found in every candidate, so it gets no such cap.
        if (!wanted.empty() && lowered.find(wanted) != std::string::npos) distance = std::min(distance, limit);
        if (distance <= limit) scored.emplace_back(distance, candidate);
    }
    // Stable, so equal distances keep the candidates' order.
    std::stable_sort(scored.begin(), scored.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> out;
    for (const auto& [distance, candidate] : scored) {
        if (out.size() == count) break;
        if (std::find(out.begin(), out.end(), candidate) == out.end()) out.push_back(candidate);
    }
    return out;
}

std::string NearestSuffix(const std::vector<std::string>& nearest) {
    std::string text;
    for (size_t i = 0; i < nearest.size(); ++i) text += (i == 0 ? " (nearest: '" : ", '") + nearest[i] + "'";
    if (!nearest.empty()) text += ")";
    return text;
}

} // namespace engine
