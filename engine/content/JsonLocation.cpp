#include "engine/content/JsonLocation.h"

namespace engine {

void JsonLocation::AppendTo(std::string& out) const {
  if (parent_ == nullptr) return;
  parent_->AppendTo(out);
  out += '/';
  if (isIndex_) {
    out += std::to_string(index_);
    return;
  }
  // JSON Pointer escapes: '~' first, so that the '~' of "~1" is not escaped again.
  for (char c : key_) {
    if (c == '~') {
      out += "~0";
    } else if (c == '/') {
      out += "~1";
    } else {
      out += c;
    }
  }
}

std::string JsonLocation::Pointer() const {
  std::string out;
  AppendTo(out);
  return out.empty() ? std::string("/") : out;
}

}  // namespace engine
