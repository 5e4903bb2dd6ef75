#pragma once
// A real HTTP server on 127.0.0.1 (a free port) for tests of downloads: good files, slow ones,
// huge ones (with and without a declared size), redirects, a redirect loop, 404s and broken
// pictures, plus whatever a test adds. Runs on a thread of its own from construction to
// destruction. Test programs that use it link cpp-httplib.
#include <httplib.h>

#include <chrono>
#include <string>
#include <thread>

namespace gemhop::testing {

class LoopbackServer {
public:
    // A small real PNG (2×1: red, blue), as a picture server would send it.
    static std::string smallPng() {
        static const unsigned char bytes[] = {
            0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
            0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x08, 0x02, 0x00, 0x00, 0x00, 0x7b, 0x40, 0xe8, 0xdd, 0x00, 0x00, 0x00,
            0x0d, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0xcf, 0x00, 0x04, 0xff, 0x01, 0x07, 0x00, 0x01, 0xff,
            0xe2, 0x23, 0x9e, 0x59, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
        return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
    }

    LoopbackServer() {
        server_.Get("/good.bin", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hello, promotion", "application/octet-stream");
        });
        server_.Get("/icon.png", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(smallPng(), "image/png");
        });
        server_.Get("/broken.png", [](const httplib::Request&, httplib::Response& res) {
            // A PNG signature and then nonsense.
            res.set_content(smallPng().substr(0, 8) + "this is not the rest of a picture", "image/png");
        });
        server_.Get("/huge.bin", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(5u << 20, 'x'), "application/octet-stream");
        });
        // No size announced: the limit must hold while the bytes stream in.
        server_.Get("/huge-stream.bin", [](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("application/octet-stream", [](size_t offset, httplib::DataSink& sink) {
                if (offset >= (6u << 20)) {
                    sink.done();
                    return true;
                }
                std::string block(64 * 1024, 'y');
                return sink.write(block.data(), block.size());
            });
        });
        server_.Get("/slow.bin", [](const httplib::Request&, httplib::Response& res) {
            std::this_thread::sleep_for(std::chrono::seconds(2));
            res.set_content("late", "application/octet-stream");
        });
        server_.Get("/moved.png", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/icon.png"); });
        server_.Get("/loop", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/loop"); });
        server_.Get("/to-ftp", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("ftp://127.0.0.1/secret");
        });
        server_.Get("/to-file", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("file:///etc/hostname"); });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    ~LoopbackServer() {
        server_.stop();
        if (thread_.joinable()) thread_.join();
    }

    httplib::Server& server() { return server_; }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

}  // namespace gemhop::testing
