/*
 * Binds a label's settings to reflection and translates its words and colour strings into the
 * style a painter takes. Style never fails, because each unreadable setting has a fallback;
 * CheckContent is where such settings are reported. Both use the same WidgetStyle parsers for the
 * words, so what is accepted and what is drawn stay in step.
 */
#include "engine/ui/Text.h"

#include "engine/reflect/ClassBuilder.h"
#include "engine/ui/WidgetStyle.h"

namespace engine {

const ClassInfo& Text::StaticClass() {
  static const ClassInfo info = ClassBuilder<Text, Component>("Text")
                                    .Field("text", &Text::text)
                                    .Field("fontSize", &Text::fontSize)
                                    .Field("font", &Text::font)
                                    .Field("color", &Text::color)
                                    .Field("align", &Text::align)
                                    .Field("verticalAlign", &Text::verticalAlign)
                                    .Field("shadow", &Text::shadow)
                                    .Field("visible", &Text::visible);
  return info;
}

TextStyle Text::Style() const {
  TextStyle style;
  style.size = fontSize;
  // An unreadable colour becomes white, so the text still shows.
  style.colour = Colour::Or(color);
  style.align = WidgetStyle::ParseAlign(align).value_or(TextStyle::Align::Centre);
  style.verticalAlign =
      WidgetStyle::ParseVerticalAlign(verticalAlign).value_or(TextStyle::VerticalAlign::Middle);
  style.bold = WidgetStyle::ParseBold(font).value_or(false);
  // Colour::Or would turn a missing shadow into a white one, so the fallback here is fully
  // transparent, which means no shadow.
  style.shadow = Colour::Parse(shadow).value_or(Colour{0, 0, 0, 0});
  return style;
}

void Text::CheckContent(std::vector<std::string>& problems) const {
  // Written as a negation so that NaN is refused along with zero and negative sizes.
  if (!(fontSize > 0.0f)) problems.push_back("/fields/fontSize: must be above 0");
  WidgetStyle::CheckWord(problems, "font", font, WidgetStyle::ParseBold, "\"\" or \"bold\"");
  WidgetStyle::CheckColour(problems, "color", color);
  WidgetStyle::CheckWord(problems, "align", align, WidgetStyle::ParseAlign, "left, center or right");
  WidgetStyle::CheckWord(problems, "verticalAlign", verticalAlign, WidgetStyle::ParseVerticalAlign,
                         "top, middle or bottom");
  WidgetStyle::CheckColour(problems, "shadow", shadow, true);
}

}  // namespace engine
