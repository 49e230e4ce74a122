// How many fields a plain record has, known to the compiler: a list of a record's fields can
// check against it that it names them all.
#pragma once

#include <cstddef>
#include <utility>

namespace field_count_detail {

// Stands for any one field's value in a trial brace list; only ever named, never evaluated.
struct AnyValue {
  template <class T>
  constexpr operator T() const;
};

template <class Record, std::size_t... I>
constexpr bool BracesFit(std::index_sequence<I...>) {
  return requires { Record{(void(I), AnyValue{})...}; };
}

}  // namespace field_count_detail

// The number of values a brace list of `Record`, a plain record without constructors, takes: its
// fields, a base record counting as one.
template <class Record, std::size_t Tried = 0>
constexpr std::size_t FieldCount() {
  if constexpr (field_count_detail::BracesFit<Record>(std::make_index_sequence<Tried + 1>{})) {
    return FieldCount<Record, Tried + 1>();
  } else {
    return Tried;
  }
}
