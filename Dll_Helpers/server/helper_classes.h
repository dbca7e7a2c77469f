// The helper component's classes, its type library and its count of live objects and locks.
#pragma once

#include "platform/com/object.h"
#include "platform/com/server_registration.h"

namespace dravelin::helpers {

inline const platform::com::Guid LIBID_DravelinHelpers{QStringLiteral("{36CBFF4D-E162-4B36-8E71-9E6E479FCF5D}")};

const platform::com::TypeLibrary& HelperTypeLibrary();
platform::com::ModuleLocks& HelperModule();
// The factory of a class of this component, or nullptr for any other class.
platform::com::ClassFactory* HelperClassFactory(const platform::com::Guid& clsid);

}  // namespace dravelin::helpers
