/*
 * Writes a store's entries as script-readable lines, passing keys and texts through the script
 * quoting and numbers through their own text form.
 */
#include "app/start/ProfileListing.h"

#include <ostream>

#include "app/runner/ScriptText.h"
#include "engine/store/KeyValueStore.h"

namespace app {

namespace {

const char* TypeName(const engine::StoreValue& value) {
  switch (value.GetType()) {
    case engine::StoreValue::Type::Int:
      return "int";
    case engine::StoreValue::Type::Float:
      return "float";
    case engine::StoreValue::Type::String:
      return "text";
  }
  return "?";
}

}  // namespace

void ProfileListing::Print(const engine::KeyValueStore& store, std::ostream& out) {
  // Nothing sorts here, so the promised key order rests on Entries().
  for (const auto& [key, value] : store.Entries()) {
    // Null means a number, which ToText writes without script quoting.
    const std::string* text = value.AsString();
    out << ScriptText::Word(key) << ' ' << TypeName(value) << ' '
        << (text ? ScriptText::Word(*text) : value.ToText()) << '\n';
  }
}

}  // namespace app
