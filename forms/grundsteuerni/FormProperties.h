#pragma once

#include <boost/any.hpp>
#include <string>

namespace nubo_grundsteuerni_2 {

// The validator's fixed properties, as nubo::forms::formProperty gives them for this form's header.
boost::any getFormProperty(const std::string& key);

}  // namespace nubo_grundsteuerni_2
