#pragma once
// A build-time switch of the app, known by its ID text. Which switches are on is fixed when the
// app is built (see BF_BuildVersionSetup::current()).
#include <string>
#include <string_view>

namespace Brightfold {

class BF_AbsCompilerDirective {
public:
    virtual ~BF_AbsCompilerDirective();

    virtual std::string_view ID() const = 0;
    virtual std::string DisplayName() const { return std::string(ID()); }

    // Directives are the same switch when their IDs are the same.
    bool operator==(const BF_AbsCompilerDirective& other) const { return ID() == other.ID(); }
    bool Equals(const BF_AbsCompilerDirective* other) const { return other && *this == *other; }
};

}  // namespace Brightfold
