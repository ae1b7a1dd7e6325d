// Talform: the input dialogs. They arrive with the user interface.
namespace talform {
int LibraryVersion() { return 1303; }
}  // namespace talform
