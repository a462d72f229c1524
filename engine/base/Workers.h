// Jobs that run on threads of their own, counted so that a host that steps time by hand can wait for them, as it
// waits for HTTP answers.
#pragma once

namespace drel::workers {

// From any thread; every `started` is followed by one `finished`.
void started();
void finished();

// Blocks until no job runs.
void waitForAll();

}  // namespace drel::workers
