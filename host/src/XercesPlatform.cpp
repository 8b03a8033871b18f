/*
 * Ties the Xerces runtime to an object's lifetime, so it must outlive all parser use.
 */
#include "standin/XercesPlatform.h"

#include <xercesc/util/PlatformUtils.hpp>

namespace nubo::standin {

XercesPlatform::XercesPlatform() { xercesc::XMLPlatformUtils::Initialize(); }

XercesPlatform::~XercesPlatform() { xercesc::XMLPlatformUtils::Terminate(); }

}  // namespace nubo::standin
