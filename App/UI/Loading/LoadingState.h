#pragma once

namespace app {

// Progress of the app's data update, as the splash screen follows it.
enum class LoadingState { pending = 0, loading, completed };

} // namespace app
