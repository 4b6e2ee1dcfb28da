#pragma once

#include <string>

#include "engine/core/ref.h"

namespace engine {

template <class T>
class Fields;

/// Something that the ResourceStore loads. Assets are shared, and held by std::shared_ptr.
class Asset : public Tracked {
public:
    /// Its resource path; empty for a copy, for one made at run time and for one written in place in a field.
    const std::string& Path() const { return path; }

private:
    friend class ResourceStore;
    std::string path;
};

/// An authored record: a file that starts with `type: ClassName`, followed by the fields that its Describe lists.
class DataAsset : public Asset {};

}  // namespace engine
