/*
 * Turns the style words of widget fields into typed values and writes the messages for values that
 * fail. The parsers match whole lowercase words exactly, so "Left" is unknown, and the caller
 * chooses the fallback for nullopt. The checks append to the caller's list and do not stop at a
 * fault, so one pass can gather the problems of several fields.
 */
#include "engine/ui/WidgetStyle.h"

#include <nlohmann/json.hpp>

namespace engine {

namespace {

// Quoted and escaped, so that a message quoting the value stays on one line.
std::string Quote(const std::string& value) {
  // The replace handler puts a replacement character where the UTF-8 is invalid; the default
  // strict handler would throw while the message is being built.
  return nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

std::optional<TextStyle::Align> WidgetStyle::ParseAlign(std::string_view word) {
  if (word == "left") return TextStyle::Align::Left;
  if (word == "center") return TextStyle::Align::Centre;
  if (word == "right") return TextStyle::Align::Right;
  return std::nullopt;
}

std::optional<TextStyle::VerticalAlign> WidgetStyle::ParseVerticalAlign(std::string_view word) {
  if (word == "top") return TextStyle::VerticalAlign::Top;
  if (word == "middle") return TextStyle::VerticalAlign::Middle;
  if (word == "bottom") return TextStyle::VerticalAlign::Bottom;
  return std::nullopt;
}

std::optional<SpriteFill::Method> WidgetStyle::ParseFillMethod(std::string_view word) {
  if (word == "none") return SpriteFill::Method::None;
  if (word == "horizontal") return SpriteFill::Method::Horizontal;
  if (word == "radial") return SpriteFill::Method::Radial;
  return std::nullopt;
}

std::optional<bool> WidgetStyle::ParseBold(std::string_view word) {
  // The result is an optional holding false, which still tests as true, so CheckWord accepts the
  // empty word.
  if (word.empty()) return false;
  if (word == "bold") return true;
  return std::nullopt;
}

void WidgetStyle::CheckColour(std::vector<std::string>& problems, std::string_view field,
                              const std::string& value, bool optional) {
  if (optional && value.empty()) return;
  if (Colour::Parse(value)) return;
  problems.push_back("/fields/" + std::string(field) + ": " + Quote(value) +
                     " is no colour; write \"#RRGGBB\" or \"#RRGGBBAA\"");
}

void WidgetStyle::Unknown(std::vector<std::string>& problems, std::string_view field,
                          const std::string& value, std::string_view words) {
  problems.push_back("/fields/" + std::string(field) + ": unknown " + Quote(value) + "; write " +
                     std::string(words));
}

}  // namespace engine
