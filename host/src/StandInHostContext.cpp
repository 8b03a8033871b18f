#include "standin/StandInHostContext.h"

namespace nubo::standin {

StandInHostContext::StandInHostContext(nubo::plugin2::iface::HostSettings* settings) : settings_(settings) {}

StandInHostContext::~StandInHostContext() = default;

}  // namespace nubo::standin
