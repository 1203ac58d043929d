#pragma once
// The content service's link settings: API base ending in "/api/v2/", the
// time-out of every request (also the client's own waits; 0 or less turns
// those off) and the retry delays.

#include <string>
#include <vector>

namespace Quillfern::VEXA {

class VEXAServerLink {
public:
    static constexpr const char* ModuleNameConst = "VEXA";

    VEXAServerLink() { Reset(); }
    VEXAServerLink(std::string link, int timeOut) : _link(std::move(link)), _timeOut(timeOut) { Reset(); }

    [[nodiscard]] std::string ModuleName() const { return ModuleNameConst; }
    [[nodiscard]] const std::string& GetLink() const { return _link; }
    void SetLink(std::string link) { _link = std::move(link); }
    [[nodiscard]] int GetTimeout() const { return _timeOut; }
    void SetTimeout(int seconds) { _timeOut = seconds; }
    [[nodiscard]] const std::vector<int>& GetRequestDelays() const { return _requestDelays; }
    void SetRequestDelays(std::vector<int> delays) { _requestDelays = std::move(delays); }
    void Reset() { _requestDelays = {30, 60, 120, 240, 300}; }

private:
    std::string _link = "http://127.0.0.1:8080/api/v2/";
    int _timeOut = 10;
    std::vector<int> _requestDelays;
};

}  // namespace Quillfern::VEXA
