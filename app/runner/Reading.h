#pragma once
// A value read from the running game, in the form conditions compare and messages show.

#include <string>

namespace app {

/// What a field, widget or stored value holds right now: a number, a text, a state word (`on`,
/// `locked`, `active`, `true`) or null.
struct Reading {
  enum class Shape { Null, Number, Text, Word };

  Shape shape = Shape::Null;
  double number = 0.0;
  bool whole = false;  // an int: compared exactly and shown without a fraction
  std::string text;

  static Reading Null() { return {}; }
  static Reading Int(long long v) { return {Shape::Number, static_cast<double>(v), true, {}}; }
  static Reading Float(float v) { return {Shape::Number, static_cast<double>(v), false, {}}; }
  static Reading OfText(std::string v) { return {Shape::Text, 0.0, false, std::move(v)}; }
  static Reading OfWord(std::string v) { return {Shape::Word, 0.0, false, std::move(v)}; }

  /// As messages and the dump show it: numbers shortest, texts quoted, words and null bare.
  std::string Show() const;
};

}  // namespace app
