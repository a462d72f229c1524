// Process-wide objects that are never destroyed, so that the order of static destructors cannot matter.
#pragma once

namespace drel {

// The one T of the process, made on first use. Call it from one .cpp only, behind that object's accessor: a host
// that instantiated it too would get a second T.
template <class T>
T& lasting() {
    static T* const object = new T();
    return *object;
}

}  // namespace drel
