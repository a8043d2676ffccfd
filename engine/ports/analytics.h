#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// The outside services that are told what players do.
class Analytics {
public:
    enum class Service { Design, Events, Mobile, Attribution };
    using Details = std::vector<std::pair<std::string, std::string>>;

    virtual ~Analytics() = default;
    /// The key and the secret are the service's credentials, and are never recorded.
    virtual void Start(Service service, std::string_view key, std::string_view secret) = 0;
    virtual void Report(Service service, std::string_view event, const Details& details) = 0;
    /// A user property or custom dimension, which holds for the events after it.
    virtual void SetProperty(Service service, std::string_view name, std::string_view value) = 0;
};

}  // namespace engine
