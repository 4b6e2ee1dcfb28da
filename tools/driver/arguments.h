#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

/// A command that was not written as it should be.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The words of one command, taken from left to right. `what` names a word for the UsageError that a bad one throws.
class Arguments {
public:
    /// A '#' at the start of a word begins a comment. The line must outlive this.
    explicit Arguments(std::string_view line);

    bool AtEnd() const { return rest.empty(); }
    std::string Word(std::string_view what);
    /// All that is left, spaces included.
    std::string Rest(std::string_view what);
    double Number(std::string_view what, double least, double most);
    int Integer(std::string_view what, int least, int most);
    /// The place of the next word among `choices`.
    int Choice(std::string_view what, std::initializer_list<std::string_view> choices);
    /// Takes the next word only if it is this one.
    bool Accept(std::string_view word);
    /// Call before acting, so that a command with words to spare does nothing.
    void End() const;

private:
    std::string_view Peek() const;

    std::string_view rest;
};
