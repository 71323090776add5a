#pragma once
// Errors and warnings of one tool run, each with the place in the scene it is about
// (a path such as "/root/children/2/properties/0").

#include <string>
#include <vector>

namespace scenec {

class Diagnostics {
public:
    void error(const std::string& where, const std::string& message);
    void warning(const std::string& where, const std::string& message);

    bool ok() const { return _errors.empty(); }
    const std::vector<std::string>& errors() const { return _errors; }
    const std::vector<std::string>& warnings() const { return _warnings; }
    // Every line, errors first, for printing or for a test's failure message.
    std::string text() const;

private:
    static std::string line(const std::string& where, const std::string& message);

    std::vector<std::string> _errors;
    std::vector<std::string> _warnings;
};

} // namespace scenec
