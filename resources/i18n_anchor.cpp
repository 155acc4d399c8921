// The translations library carries only embedded resources.
namespace tremola_translations_anchor {
int Present = 1;
}
