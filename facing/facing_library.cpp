// Talverd: the facing-check library. Its model arrives with the facing engine.
namespace talverd {
int LibraryVersion() { return 1303; }
}  // namespace talverd
