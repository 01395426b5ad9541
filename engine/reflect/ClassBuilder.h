#pragma once
// Builds the reflection table of a class from member pointers:
//
//   const engine::ClassInfo& Splash::StaticClass() {
//     static const engine::ClassInfo info =
//         engine::ClassBuilder<Splash, engine::Component>("Splash")
//             .Field("startDelay", &Splash::startDelay)
//             .Field("loadingRadial", &Splash::loadingRadial)
//             .Operation("ContinueLoading", &Splash::ContinueLoading);
//     return info;
//   }
//
// Fields may be bool, int32_t, enumerations, float, std::string, Vector3, SceneObject*, pointers to
// components, const TemplateObject*, const pointers to data assets, and std::vector of any of
// these; bool, int32_t and float fields may also be std::atomic (values another thread writes). Operations
// take no argument or one int, float, bool, string or SceneObject*, and return nothing, a scalar, or a
// Routine (which is then started on the component).
//
// The base named in the template arguments must be a base of the class (checked when it compiles);
// its table becomes the base of this one. A root of the hierarchy (Component, DataAsset) names none.

#include <atomic>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/reflect/BoundEvent.h"
#include "engine/reflect/ClassInfo.h"
#include "engine/scene/Component.h"
#include "engine/reflect/DataAsset.h"
#include "engine/reflect/Reflected.h"
#include "engine/scene/Routine.h"

namespace engine {

/// How one C++ field type maps to a reflected value.
template <class M, class = void>
struct FieldTraits;

template <>
struct FieldTraits<bool> {
  static constexpr ValueKind kind = ValueKind::Bool;
  static const ClassInfo* RefClass() { return nullptr; }
  static Value To(bool v) { return Value(v); }
  static bool From(const Value& v) { return v.Or<bool>(false); }
};

template <>
struct FieldTraits<std::int32_t> {
  static constexpr ValueKind kind = ValueKind::Int;
  static const ClassInfo* RefClass() { return nullptr; }
  static Value To(std::int32_t v) { return Value(v); }
  static std::int32_t From(const Value& v) { return v.Or<std::int32_t>(0); }
};

template <class E>
struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
  // Any 32-bit value converts safely only to an enumeration with a fixed underlying type.
  static_assert(!std::is_convertible_v<E, int>, "reflected enumerations are scoped (enum class)");
  static constexpr ValueKind kind = ValueKind::Int;
  static const ClassInfo* RefClass() { return nullptr; }
  static Value To(E v) { return Value(static_cast<std::int32_t>(v)); }
  static E From(const Value& v) { return static_cast<E>(v.Or<std::int32_t>(0)); }
};

template <>
struct FieldTraits<float> {
  static constexpr ValueKind kind = ValueKind::Float;
  static const ClassInfo* RefClass() { return nullptr; }
  static Value To(float v) { return Value(v); }
  static float From(const Value& v) {
    if (const auto* i = std::get_if<std::int32_t>(&v.data)) return static_cast<float>(*i);
    return v.Or<float>(0.0f);
  }
};

template <class V>
struct FieldTraits<std::atomic<V>> {
  static constexpr ValueKind kind = FieldTraits<V>::kind;
  static const ClassInfo* RefClass() { return nullptr; }
  static Value To(const std::atomic<V>& v) { return FieldTraits<V>::To(v.load()); }
  static V From(const Value& v) { return FieldTraits<V>::From(v); }
};

template <>
struct FieldTraits<std::string> {
  static constexpr ValueKind kind = ValueKind::String;
  static const ClassInfo* RefClass() { return nullptr; }
  static Value To(const std::string& v) { return Value(v); }
  static std::string From(const Value& v) { return v.Or<std::string>({}); }
};

template <>
struct FieldTraits<Vector3> {
  static constexpr ValueKind kind = ValueKind::Vector;
  static const ClassInfo* RefClass() { return nullptr; }
  static Value To(Vector3 v) { return Value(v); }
  static Vector3 From(const Value& v) { return v.Or<Vector3>(Vector3{}); }
};

template <>
struct FieldTraits<SceneObject*> {
  static constexpr ValueKind kind = ValueKind::Object;
  static const ClassInfo* RefClass() { return nullptr; }
  static Value To(SceneObject* v) { return Value(v); }
  static SceneObject* From(const Value& v) { return v.Or<SceneObject*>(nullptr); }
};

template <>
struct FieldTraits<const TemplateObject*> {
  static constexpr ValueKind kind = ValueKind::Template;
  static const ClassInfo* RefClass() { return nullptr; }
  static Value To(const TemplateObject* v) { return Value(v); }
  static const TemplateObject* From(const Value& v) { return v.Or<const TemplateObject*>(nullptr); }
};

template <class C>
struct FieldTraits<C*, std::enable_if_t<std::is_base_of_v<Component, C>>> {
  static constexpr ValueKind kind = ValueKind::Component;
  static const ClassInfo* RefClass() { return &C::StaticClass(); }
  static Value To(C* v) { return Value(static_cast<Component*>(v)); }
  static C* From(const Value& v) { return dynamic_cast<C*>(v.Or<Component*>(nullptr)); }
};

template <class A>
struct FieldTraits<const A*, std::enable_if_t<std::is_base_of_v<DataAsset, A>>> {
  static constexpr ValueKind kind = ValueKind::Asset;
  static const ClassInfo* RefClass() { return &A::StaticClass(); }
  static Value To(const A* v) { return Value(static_cast<const DataAsset*>(v)); }
  static const A* From(const Value& v) { return dynamic_cast<const A*>(v.Or<const DataAsset*>(nullptr)); }
};

/// How one operation argument or result type maps to a reflected value.
template <class A>
struct ArgumentTraits {
  using Stored = std::remove_cvref_t<A>;
  static constexpr ValueKind kind = FieldTraits<Stored>::kind;
  static decltype(auto) From(const Value& v) { return FieldTraits<Stored>::From(v); }
};

template <class A>
requires std::is_same_v<std::remove_cvref_t<A>, std::string_view>
struct ArgumentTraits<A> {
  static constexpr ValueKind kind = ValueKind::String;
  static std::string_view From(const Value& v) {
    const std::string* s = std::get_if<std::string>(&v.data);
    return s ? std::string_view(*s) : std::string_view();
  }
};

/// True when Base may be named as the reflected base of T: one of T's base classes, or void for a
/// root of the hierarchy.
template <class Base, class T>
concept ReflectedBaseOf =
    std::is_base_of_v<Reflected, T> &&
    (std::is_void_v<Base> || (std::is_base_of_v<Base, T> && !std::is_same_v<Base, T>));

/// Builds a ClassInfo for class T, whose reflected base is Base (void for a root); convert it to
/// ClassInfo when done.
template <class T, class Base = void>
  requires ReflectedBaseOf<Base, T>
class ClassBuilder {
 public:
  explicit ClassBuilder(std::string name) : info_(std::move(name), BaseClass(), DefaultFactory()) {}

  /// Declares a field by name.
  template <class M>
  ClassBuilder& Field(std::string name, M T::*member) {
    FieldInfo f;
    f.name = std::move(name);
    if constexpr (IsVector<M>::value) {
      using E = typename M::value_type;
      f.kind = ValueKind::Array;
      f.element = FieldTraits<E>::kind;
      f.refClass = FieldTraits<E>::RefClass();
      f.get = [member](const Reflected& self) {
        ValueArray out;
        for (const E& e : static_cast<const T&>(self).*member) out.push_back(FieldTraits<E>::To(e));
        return Value(std::move(out));
      };
      f.set = [member](Reflected& self, const Value& v) {
        M items;
        if (const auto* array = std::get_if<ValueArray>(&v.data)) {
          for (const Value& e : *array) items.push_back(FieldTraits<E>::From(e));
        }
        static_cast<T&>(self).*member = std::move(items);
      };
    } else {
      f.kind = FieldTraits<M>::kind;
      f.refClass = FieldTraits<M>::RefClass();
      f.get = [member](const Reflected& self) {
        return FieldTraits<M>::To(static_cast<const T&>(self).*member);
      };
      f.set = [member](Reflected& self, const Value& v) {
        static_cast<T&>(self).*member = FieldTraits<M>::From(v);
      };
    }
    info_.AddField(std::move(f));
    return *this;
  }

  /// Declares a string field that names a sprite of the content folder: content that names a
  /// sprite the folder does not hold is refused.
  ClassBuilder& SpriteField(std::string name, std::string T::*member) {
    Field(std::move(name), member);
    info_.MarkSpriteField();
    return *this;
  }

  /// Declares an operation without argument.
  template <class R>
  ClassBuilder& Operation(std::string name, R (T::*method)()) {
    OperationInfo op{std::move(name), ValueKind::None, ResultKind<R>(), {}};
    op.invoke = [method](Reflected& self, const Value&) {
      return Finish<R>(self, [&] { return (static_cast<T&>(self).*method)(); });
    };
    info_.AddOperation(std::move(op));
    return *this;
  }

  /// Declares a const operation without argument.
  template <class R>
  ClassBuilder& Operation(std::string name, R (T::*method)() const) {
    OperationInfo op{std::move(name), ValueKind::None, ResultKind<R>(), {}};
    op.invoke = [method](Reflected& self, const Value&) {
      return Finish<R>(self, [&] { return (static_cast<const T&>(self).*method)(); });
    };
    info_.AddOperation(std::move(op));
    return *this;
  }

  /// Declares an operation with one argument.
  template <class R, class A>
  ClassBuilder& Operation(std::string name, R (T::*method)(A)) {
    // A routine runs after the call that starts it has returned; a reference argument would dangle.
    static_assert(!std::is_same_v<R, Routine> ||
                      (!std::is_reference_v<A> && !std::is_same_v<std::remove_cv_t<A>, std::string_view>),
                  "operations that start a routine take their argument by value");
    OperationInfo op{std::move(name), ArgumentTraits<A>::kind, ResultKind<R>(), {}};
    op.invoke = [method](Reflected& self, const Value& argument) {
      return Finish<R>(self,
                       [&] { return (static_cast<T&>(self).*method)(ArgumentTraits<A>::From(argument)); });
    };
    info_.AddOperation(std::move(op));
    return *this;
  }

  /// Declares a field read and written through accessors, for values that must stay valid (a fill
  /// amount clamped to 0..1, a slider's value).
  template <class V, class S>
  ClassBuilder& Property(std::string name, V (T::*getter)() const, void (T::*setter)(S)) {
    using M = std::remove_cvref_t<V>;
    FieldInfo f;
    f.name = std::move(name);
    f.kind = FieldTraits<M>::kind;
    f.refClass = FieldTraits<M>::RefClass();
    f.get = [getter](const Reflected& self) {
      return FieldTraits<M>::To((static_cast<const T&>(self).*getter)());
    };
    f.set = [setter](Reflected& self, const Value& v) {
      (static_cast<T&>(self).*setter)(FieldTraits<M>::From(v));
    };
    info_.AddField(std::move(f));
    return *this;
  }

  /// Declares an event that scene files bind; `payload` is the kind it is raised with.
  ClassBuilder& Event(std::string name, BoundEvent T::*member, ValueKind payload = ValueKind::None) {
    info_.AddEvent({std::move(name), payload,
                    [member](Reflected& self) -> BoundEvent& { return static_cast<T&>(self).*member; }});
    return *this;
  }

  /// Marks the class as one that scene files cannot create.
  ClassBuilder& Abstract() {
    info_.SetFactory(nullptr);
    return *this;
  }

  /// The finished table; the builder is left empty.
  operator ClassInfo() { return std::move(info_); }

 private:
  template <class V>
  struct IsVector : std::false_type {};
  template <class E, class Alloc>
  struct IsVector<std::vector<E, Alloc>> : std::true_type {};

  static const ClassInfo* BaseClass() {
    if constexpr (std::is_void_v<Base>) {
      return nullptr;
    } else {
      return &Base::StaticClass();
    }
  }

  static ClassInfo::Factory DefaultFactory() {
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
      return []() -> std::unique_ptr<Reflected> { return std::make_unique<T>(); };
    } else {
      return nullptr;
    }
  }

  template <class R>
  static constexpr ValueKind ResultKind() {
    if constexpr (std::is_void_v<R> || std::is_same_v<R, Routine>) {
      return ValueKind::None;
    } else {
      return FieldTraits<std::remove_cvref_t<R>>::kind;
    }
  }

  template <class R, class Call>
  static Value Finish(Reflected& self, Call&& call) {
    if constexpr (std::is_void_v<R>) {
      call();
      return Value();
    } else if constexpr (std::is_same_v<R, Routine>) {
      static_cast<Component&>(static_cast<T&>(self)).StartRoutine(call());
      return Value();
    } else {
      return FieldTraits<std::remove_cvref_t<R>>::To(call());
    }
  }

  ClassInfo info_;
};

}  // namespace engine
