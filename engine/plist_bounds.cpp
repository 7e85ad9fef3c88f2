/*
 * Measures how deep and how large a property list would become before anything is built from it.
 * checkPlistBounds tests the byte size, then hands data with the binary signature to BinaryScan
 * and the rest to XmlScan. The XML scan keeps a stack of the elements still open; the binary scan
 * validates the trailer, then walks the object table with its own work list. Both return an empty
 * string for a list within the limits and otherwise stop at the first reason found.
 */
#include "engine/plist_bounds.h"

#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace eng {

namespace {

std::string tooDeep(int depth) {
    return "nested deeper than " + std::to_string(depth) + " levels";
}

// ---- XML: element nesting, skipping comments, CDATA, declarations and processing instructions ----

class XmlScan {
  public:
    XmlScan(std::string_view text, int maxDepth) : s_(text), maxDepth_(maxDepth) {}

    std::string run() {
        // Each step leaves at_ just past the construct it read, so the search resumes there and
        // text between tags is skipped.
        while ((at_ = s_.find('<', at_)) != std::string_view::npos) {
            // Refused rather than guessed at: what follows would be read by the library's rules.
            if (!step()) return "not well-formed XML (a comment, tag or declaration never ends)";
            // Leaf elements count too while they are open: with a limit of 2, a c opened inside b
            // inside a is refused.
            if (int(open_.size()) > maxDepth_) return tooDeep(maxDepth_);
        }
        return "";
    }

  private:
    bool startsWith(std::string_view prefix) const { return s_.compare(at_, prefix.size(), prefix) == 0; }

    // Moves past the next `end`; false when there is none.
    bool skipPast(std::string_view end, std::size_t from) {
        std::size_t e = s_.find(end, from);
        if (e == std::string_view::npos) return false;
        at_ = e + end.size();
        return true;
    }

    bool step() {
        // The order matters: comments and CDATA also begin like a declaration, whose test would
        // end them at the first '>' inside. Searching from after the opening mark keeps its own
        // dashes from serving as the end.
        if (startsWith("<!--")) return skipPast("-->", at_ + 4);
        if (startsWith("<![CDATA[")) return skipPast("]]>", at_ + 9);
        if (startsWith("<?")) return skipPast("?>", at_ + 2);
        if (startsWith("<!")) return skipPast(">", at_ + 2);  // the shortest reading: safe
        if (startsWith("</")) return close();
        return open();
    }

    std::string_view nameAt(std::size_t from) const {
        std::size_t e = from;
        while (e < s_.size() && !std::strchr(" \t\r\n/>", s_[e])) ++e;
        return s_.substr(from, e - from);
    }

    bool close() {
        std::string_view name = nameAt(at_ + 2);
        // A close that matches nothing open leaves the depth as it is: the count never runs low.
        if (!open_.empty() && open_.back() == name) open_.pop_back();
        return skipPast(">", at_ + 2);
    }

    bool open() {
        std::string_view name = nameAt(at_ + 1);
        char quote = 0;
        for (std::size_t i = at_ + 1; i < s_.size(); ++i) {
            char c = s_[i];
            // A '>' inside a quoted attribute value does not end the tag, and only the same kind
            // of quote closes the value.
            if (quote) {
                if (c == quote) quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '>') {
                // A self-closing element stays off the stack, since no closing tag will follow to
                // take it off.
                if (s_[i - 1] != '/') open_.push_back(name);
                at_ = i + 1;
                return true;
            }
        }
        return false;
    }

    std::string_view s_;
    int maxDepth_;
    std::size_t at_ = 0;
    // These are views into the scanned text, not copies, so the text must outlive the scan.
    std::vector<std::string_view> open_;
};

// ---- binary: the object table walked as the tree the library would build ----

std::uint64_t bigEndian(const std::uint8_t* p, int bytes) {
    std::uint64_t v = 0;
    for (int i = 0; i < bytes; ++i) v = (v << 8) | p[i];
    return v;
}

class BinaryScan {
  public:
    BinaryScan(const std::uint8_t* d, std::size_t n, const PlistLimits& limits)
        : d_(d), n_(n), lim_(limits) {}

    std::string run() {
        constexpr std::size_t kTrailer = 32;
        if (n_ < 8 + kTrailer) return kBad;
        const std::uint8_t* t = d_ + n_ - kTrailer;
        offSize_ = t[6];
        refSize_ = t[7];
        objects_ = bigEndian(t + 8, 8);
        const std::uint64_t root = bigEndian(t + 16, 8);
        table_ = bigEndian(t + 24, 8);
        // The table must lie between the 8 signature bytes and the trailer and have room for every
        // entry. Dividing the room by the entry size avoids a product that a huge count could
        // overflow; the table lookup in children() relies on this test.
        if (offSize_ < 1 || offSize_ > 8 || refSize_ < 1 || refSize_ > 8 || objects_ == 0 ||
            root >= objects_ || table_ < 8 || table_ >= n_ - kTrailer ||
            objects_ > (n_ - kTrailer - table_) / offSize_)
            return kBad;
        return walk(root);
    }

  private:
    struct Pending {
        std::uint64_t object;
        int depth;
    };

    // An object reached through two references is visited twice, as two nodes. Visited objects are
    // not marked, so a cycle ends when it passes the depth or the object limit.
    std::string walk(std::uint64_t root) {
        std::vector<Pending> todo{{root, 1}};
        std::size_t seen = 0;
        while (!todo.empty()) {
            const Pending p = todo.back();
            todo.pop_back();
            ++seen;
            if (p.depth > lim_.maxDepth) return tooDeep(lim_.maxDepth);
            if (std::string why = children(p, todo, seen); !why.empty()) return why;
        }
        return "";
    }

    // Queues the references of a container; every one queued will be a node of the tree.
    std::string children(const Pending& p, std::vector<Pending>& todo, std::size_t seen) {
        const std::uint64_t at = bigEndian(d_ + table_ + p.object * offSize_, offSize_);
        if (at < 8 || at >= table_) return kBad;
        const int type = d_[at] >> 4;
        if (type != 0xA && type != 0xC && type != 0xD) return "";  // array, set, dictionary
        // The low four bits hold a short count; 0xF means an integer object with the count
        // follows. For AF 11 01 2C, the 11 announces 2 bytes, the count is 300, and the references
        // start 4 bytes after the marker.
        std::uint64_t count = d_[at] & 0xF, refsAt = at + 1;
        if (count == 0xF) {
            if (refsAt >= table_ || (d_[refsAt] >> 4) != 1 || (d_[refsAt] & 0xF) > 3) return kBad;
            const int bytes = 1 << (d_[refsAt] & 0xF);
            if (refsAt + 1 + bytes > table_) return kBad;
            count = bigEndian(d_ + refsAt + 1, bytes);
            refsAt += 1 + bytes;
        }
        const std::uint64_t room = (table_ - refsAt) / refSize_;
        // A dictionary has two references per entry, a key and a value. Comparing with the room
        // left before doubling keeps count * 2 from overflowing and the reads below inside the
        // object area.
        if (count > room || (type == 0xD && count > room / 2)) return kBad;
        const std::uint64_t refs = type == 0xD ? count * 2 : count;
        if (seen + todo.size() + refs > lim_.maxObjects)
            return "more than " + std::to_string(lim_.maxObjects) + " objects";
        for (std::uint64_t k = 0; k < refs; ++k) {
            const std::uint64_t ref = bigEndian(d_ + refsAt + k * refSize_, refSize_);
            if (ref >= objects_) return kBad;
            todo.push_back({ref, p.depth + 1});
        }
        return "";
    }

    static constexpr const char* kBad = "not a well-formed binary property list";
    const std::uint8_t* d_;
    std::size_t n_;
    PlistLimits lim_;
    int offSize_ = 0, refSize_ = 0;
    std::uint64_t objects_ = 0, table_ = 0;
};

}  // namespace

bool isBinaryPlist(const char* data, std::size_t size) {
    return data && size >= 8 && std::memcmp(data, "bplist00", 8) == 0;
}

std::string checkPlistBounds(const char* data, std::size_t size, const PlistLimits& limits) {
    if (size > limits.maxBytes) return "larger than " + std::to_string(limits.maxBytes) + " bytes";
    if (!data) return "";
    if (isBinaryPlist(data, size))
        return BinaryScan(reinterpret_cast<const std::uint8_t*>(data), size, limits).run();
    return XmlScan(std::string_view(data, size), limits.maxDepth).run();
}

}  // namespace eng
