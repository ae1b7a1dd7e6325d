// The framework's growable arrays as thin wrappers over std::vector, with the
// framework's method names so the engine code reads like its design. Pointer
// arrays do not own what they point to; owning subclasses delete it themselves.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/core/cstring.h"
#include "platform/core/object.h"
#include "platform/core/types.h"

template <class T>
class CArrayT {
 public:
  CArrayT() = default;
  virtual ~CArrayT() = default;
  CArrayT(const CArrayT&) = default;
  CArrayT& operator=(const CArrayT&) = default;

  int GetSize() const { return static_cast<int>(v_.size()); }
  int GetCount() const { return GetSize(); }
  int GetUpperBound() const { return GetSize() - 1; }
  bool IsEmpty() const { return v_.empty(); }
  void SetSize(int n) { v_.resize(n > 0 ? static_cast<size_t>(n) : 0); }

  // Out-of-range access throws instead of reading stray memory.
  const T& GetAt(int i) const { return v_.at(Index(i)); }
  T& ElementAt(int i) { return v_.at(Index(i)); }
  void SetAt(int i, const T& x) { v_.at(Index(i)) = x; }
  T& operator[](int i) { return v_.at(Index(i)); }
  const T& operator[](int i) const { return v_.at(Index(i)); }

  int Add(const T& x) {
    v_.push_back(x);
    return GetSize() - 1;
  }
  // x is copied first: it may be an element of this array, which growing moves.
  void SetAtGrow(int i, T x) {
    if (i < 0) throw std::out_of_range("array index");
    if (i >= GetSize()) v_.resize(static_cast<size_t>(i) + 1);
    v_[static_cast<size_t>(i)] = std::move(x);
  }
  void InsertAt(int i, T x, int count = 1) {
    if (i < 0) throw std::out_of_range("array index");
    if (i > GetSize()) v_.resize(static_cast<size_t>(i));
    v_.insert(v_.begin() + i, static_cast<size_t>(count > 0 ? count : 0), x);
  }
  void RemoveAt(int i, int count = 1) {
    if (i < 0 || count < 0 || i > GetSize() || count > GetSize() - i) throw std::out_of_range("array index");
    v_.erase(v_.begin() + i, v_.begin() + i + count);
  }
  void RemoveAll() { v_.clear(); }
  int Append(const CArrayT& other) {
    int first = GetSize();
    if (&other == this) {
      std::vector<T> copy(v_);
      v_.insert(v_.end(), copy.begin(), copy.end());
    } else {
      v_.insert(v_.end(), other.v_.begin(), other.v_.end());
    }
    return first;
  }
  void Copy(const CArrayT& other) { v_ = other.v_; }

  T* GetData() { return v_.data(); }
  const T* GetData() const { return v_.data(); }
  auto begin() { return v_.begin(); }
  auto end() { return v_.end(); }
  auto begin() const { return v_.begin(); }
  auto end() const { return v_.end(); }
  std::vector<T>& vec() { return v_; }
  const std::vector<T>& vec() const { return v_; }

 private:
  static size_t Index(int i) {
    if (i < 0) throw std::out_of_range("array index");
    return static_cast<size_t>(i);
  }
  std::vector<T> v_;
};

class CPtrArray : public CObject, public CArrayT<void*> {};
class CObArray : public CObject, public CArrayT<CObject*> {};
class CStringArray : public CObject, public CArrayT<CString> {
 public:
  // The framework's string-array block: the element count, then each string.
  // A failed load leaves the array as it was.
  void Serialize(CArchive& ar) override;
};
class CUIntArray : public CObject, public CArrayT<UINT> {};
class CDWordArray : public CObject, public CArrayT<DWORD> {};
class CByteArray : public CObject, public CArrayT<BYTE> {};

// A pointer array typed to TYPE; BASE is kept for the reader of the design
// (CTypedPtrArray<CPtrArray, CShape*>), the storage is a vector of TYPE.
template <class BASE, class TYPE>
class CTypedPtrArray : public CObject, public CArrayT<TYPE> {};
