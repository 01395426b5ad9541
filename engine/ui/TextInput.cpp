/*
 * Holds the text of an input field, cuts it to the byte limit and announces changes. Both setters
 * store only what Limit returns; SetText also raises the event, while reflection writes the text
 * property through the silent one. TextArea gives the part of the field's rectangle that the text
 * may use.
 */
#include "engine/ui/TextInput.h"

#include <algorithm>

#include "engine/reflect/ClassBuilder.h"
#include "engine/ui/WidgetStyle.h"

namespace engine {

const ClassInfo& TextInput::StaticClass() {
  static const ClassInfo info = ClassBuilder<TextInput, Component>("TextInput")
                                    .Field("interactable", &TextInput::interactable)
                                    .Field("characterLimit", &TextInput::characterLimit)
                                    .Field("placeholder", &TextInput::placeholder)
                                    .Property("text", &TextInput::Text, &TextInput::SetTextWithoutNotify)
                                    .Event("onValueChanged", &TextInput::onValueChanged, ValueKind::String)
                                    .Operation("SetText", &TextInput::SetText)
                                    .SpriteField("sprite", &TextInput::sprite)
                                    .Field("fontSize", &TextInput::fontSize)
                                    .Field("color", &TextInput::color);
  return info;
}

std::string TextInput::Limit(std::string text) const {
  // A limit of zero or below means none. Past this line the text is longer than the limit, so
  // text[cut] below is a valid index.
  if (characterLimit <= 0 || text.size() <= static_cast<std::size_t>(characterLimit)) return text;
  std::size_t cut = static_cast<std::size_t>(characterLimit);
  // Never split a UTF-8 sequence: back up to the start of the character at the cut.
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  // With a limit of 4, "abcé" has 5 bytes and byte 4 is the second half of é, so the cut moves
  // back to 3 and leaves "abc".
  text.resize(cut);
  return text;
}

void TextInput::SetText(std::string text) {
  text = Limit(std::move(text));
  // Compared after cutting, so adding characters to a field that is already full raises nothing.
  if (text == text_) return;
  text_ = std::move(text);
  onValueChanged.Raise(Value(text_));
}

void TextInput::SetTextWithoutNotify(std::string text) { text_ = Limit(std::move(text)); }

}  // namespace engine

namespace engine {

UiRect TextInput::TextArea(const UiRect& field) {
  // The margin follows the height but is capped by the width, so at least half the width is left.
  // A 400 x 60 field gets 21 on each side; one 40 wide gets 10 and keeps 20.
  const float margin = std::min(field.height * 0.35f, field.width * 0.25f);
  return {field.x + margin, field.y, field.width - 2.0f * margin, field.height};
}

void TextInput::CheckContent(std::vector<std::string>& problems) const {
  if (!(fontSize > 0.0f)) problems.push_back("/fields/fontSize: must be above 0");
  WidgetStyle::CheckColour(problems, "color", color);
}

}  // namespace engine
