// TODO(outgame/home): delete this file once MainControl and FooterMenu have their bodies. Until
// then it lets programs that name their types start.
extern "C" {
[[gnu::weak]] const void* _ZTIN6varnex4Main11MainControlE[3];
[[gnu::weak]] const void* _ZTIN6varnex4Main10FooterMenuE[3];
}
